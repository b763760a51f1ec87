#include "tk/tkLineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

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
  unread.remove_prefix(piece.size());
  consumed += static_cast<off_t>(piece.size());
  return piece.substr(0, piece.find('\0'));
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
