#include "tk/tkLineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

// How much of the text comes before the word. It is sought by its last character, which in the
// words asked for is the rarest.
std::size_t LengthBefore(std::string_view word, std::string_view text) {
  for (std::size_t last = text.find(word.back()); last != std::string_view::npos;
       last = text.find(word.back(), last + 1)) {
    if (text.substr(0, last + 1).ends_with(word)) return last + 1 - word.size();
  }
  return text.size();
}

std::size_t LengthOfLastLine(std::string_view text) {
  const void* newline = text.empty() ? nullptr : memrchr(text.data(), '\n', text.size());
  if (newline == nullptr) return text.size();
  return static_cast<std::size_t>(text.end() - static_cast<const char*>(newline)) - 1;
}

}  // namespace

tkLineReader::tkLineReader(tkDescriptor opened, std::size_t longestPiece)
    : file(std::move(opened)), limit(longestPiece), buffer(longestPiece + kBlockSize) {}

std::optional<std::string_view> tkLineReader::Next() {
  while (unread.size() < limit && Refill()) {
  }
  if (unread.empty()) return std::nullopt;

  std::string_view piece = unread.substr(0, limit);
  if (const std::size_t newline = piece.find('\n'); newline != std::string_view::npos) {
    piece = piece.substr(0, newline + 1);
  }
  Consume(piece.size());
  return piece.substr(0, piece.find('\0'));
}

std::optional<std::string_view> tkLineReader::NextThatMayHold(std::string_view word) {
  const std::size_t reach = LengthBefore(word, unread);
  Consume(reach - LengthOfLastLine(unread.substr(0, reach)) % limit);
  return Next();
}

void tkLineReader::Consume(std::size_t count) {
  unread.remove_prefix(count);
  consumed += static_cast<off_t>(count);
}

bool tkLineReader::Refill() {
  if (!file) return false;
  const std::size_t kept = unread.size();
  if (kept > 0) std::memmove(buffer.data(), unread.data(), kept);
  ssize_t count = 0;
  do {
    count = read(file.Get(), buffer.data() + kept, buffer.size() - kept);
  } while (count < 0 && errno == EINTR);
  if (count <= 0) {
    file = {};
    count = 0;
  }
  unread = {buffer.data(), kept + static_cast<std::size_t>(count)};
  return count > 0;
}
