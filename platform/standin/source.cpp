/*
 * Keeps the models of the description files in step with the files' bytes. BeginRound advances one
 * counter for all sources, and Update, called by Source::Get, reads a file at most once for each
 * value of it. Changed content drops the old model through Forget before Adopt builds the next, so
 * a faulty file leaves no model instead of a stale one.
 */
#include "platform/standin/source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace platform::standin {
namespace {

// Starts above the 0 in DescriptionFile::round, so the first Update reads the file even if no
// round was ever begun.
std::uint64_t currentRound = 1;

struct OpenFile {
  // Without O_NONBLOCK a pipe in the file's place would hang the caller.
  explicit OpenFile(const std::string& path)
      : descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }

  int descriptor;
};

}  // namespace

void BeginRound() { ++currentRound; }

void Complain(std::string_view subject, std::string_view fault) {
  std::array<char, 1024> line{};  // not a std::string: the fault may be a lack of memory
  std::snprintf(line.data(), line.size(), "tallymod: %.*s: %.*s", static_cast<int>(subject.size()),
                subject.data(), static_cast<int>(fault.size()), fault.data());
  // A line break in a file's text would split the complaint in two. Zero bytes are spared because
  // they end the line.
  std::ranges::replace_if(
      line, [](char c) { return c > 0 && c < ' '; }, '?');
  std::fprintf(stderr, "%s\n", line.data());
}

void CopyText(std::string_view text, std::span<char> field) {
  // copy() returns how many characters it took, at most size - 1, so the terminator always lands
  // inside the field. The field must have room for at least one character: "online" in a field of
  // 4 becomes "onl".
  field[text.copy(field.data(), field.size() - 1)] = '\0';
}

int Fail(int error) {
  errno = error;
  return -1;
}

int ErrorNumber(const Json& name) {
  // The C library reports only one name for each number.
  constexpr std::pair<std::string_view, int> kAliases[] = {
      {"EWOULDBLOCK", EWOULDBLOCK}, {"EDEADLOCK", EDEADLOCK}, {"ENOTSUP", ENOTSUP}};
  constexpr int kHighestError = 255;

  for (const auto& [alias, error] : kAliases) {
    if (name.Text() == alias) return error;
  }
  for (int error = 1; error <= kHighestError; ++error) {
    const char* known = strerrorname_np(error);
    if (known != nullptr && name.Text() == known) return error;
  }
  name.Reject("not the name of an error");
}

void DescriptionFile::Update() {
  // The round is marked as done before the read, so a failure is not tried again until the next
  // one.
  if (!Described() || std::exchange(round, currentRound) == currentRound) return;
  try {
    Content content = Read();
    if (content == seen) return;
    // Stored before parsing, so a faulty file is complained of once and not again until its bytes
    // change.
    seen = std::move(content);
    Forget();
    if (seen->error == 0) {
      Adopt(JsonDocument(seen->bytes).Top());
    } else if (seen->error != ENOENT && seen->error != ENOTDIR) {
      Complain(name, seen->error == EINVAL ? "not a regular file" : strerrordesc_np(seen->error));
    }
  } catch (const BadDescription& fault) {
    Complain(name, fault.what());
  } catch (const std::exception&) {
    seen.reset();  // not the file's fault, so the next round tries again
    Forget();
    Complain(name, "out of memory");
  }
}

DescriptionFile::Content DescriptionFile::Read() const {
  const OpenFile file(Root() + '/' + name);
  struct stat status {};
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) return {{}, errno};
  if (!S_ISREG(status.st_mode)) return {{}, EINVAL};

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
    if (count < 0) return {{}, errno};
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  // The size was taken before reading. If the file shrank meanwhile, this drops the unfilled
  // zeros, which the parser would reject as NULs.
  bytes.resize(filled);
  return {std::move(bytes), 0};
}

}  // namespace platform::standin
