/*
 * Wraps the system calls that examine device files and reports failure through empty optionals or
 * flags. Most functions work by path, but List moves the process into the directory and back. The
 * working directory belongs to the whole process, so relative paths used by another thread
 * meanwhile would resolve elsewhere.
 */
#include "dev/devFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace devFiles {
namespace {

constexpr std::size_t kLongestTarget = 999;

// Returns, when it goes out of scope, to the working directory in which it was made.
class WayBack {
 public:
  // The destructor's body runs before the member is destroyed, so the descriptor is still open
  // here. It is skipped if the directory was never opened.
  ~WayBack() { [[maybe_unused]] const bool returned = origin && fchdir(origin.Get()) == 0; }

  explicit operator bool() const { return static_cast<bool>(origin); }

 private:
  tkDescriptor origin{open(".", O_RDONLY | O_CLOEXEC)};
};

// Errors outside this set, such as EBUSY, do not count against the device.
bool MeansFault(int error) {
  constexpr std::array kFaults{EPERM, ENOENT, EIO, ENOLINK, EACCES, ENODEV};
  return std::ranges::find(kFaults, error) != kFaults.end();
}

}  // namespace

std::optional<std::vector<std::string>> List(const char* directory, platform::NameFilter wanted,
                                             std::string_view table) {
  // Must exist before the chdir below. It is destroyed only after the returned list has been
  // built.
  const WayBack wayBack;
  if (!wayBack) {
    elog.warn(tkText::Concat({"Unable to build ", table, " table"}));
    elog.warn("Could not open current working directory");
    return std::nullopt;
  }
  // A directory that cannot be entered yields an empty list, which callers treat as success with
  // no devices.
  if (chdir(platform::Resolve(directory).c_str()) != 0) return std::vector<std::string>();
  return platform::ListWorkingDirectory(wanted);
}

bool ModifiedSince(const char* directory, long when) {
  struct stat status {};
  // A directory that cannot be examined counts as unchanged.
  return platform::stat(directory, &status) == 0 && status.st_mtime >= when;
}

std::optional<Status> StatusOf(const std::string& path) {
  struct stat file {};
  platform::FileSystemStatus fileSystem{};
  if (platform::stat(path.c_str(), &file) != 0 ||
      platform::statvfs(path.c_str(), &fileSystem) != 0) {
    return std::nullopt;
  }
  return Status{S_ISCHR(file.st_mode), fileSystem};
}

std::optional<std::string> LinkTarget(const std::string& path) {
  std::array<char, kLongestTarget> target;
  const ssize_t length = platform::readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  // readlink writes no terminating zero, so the length must come from its result.
  return std::string(target.data(), static_cast<std::size_t>(length));
}

std::string_view FromRoot(std::string_view target) {
  constexpr std::string_view kToRoot = "../..";
  return target.starts_with(kToRoot) ? target.substr(kToRoot.size()) : target;
}

// `device` is declared before `faulty`, so the open runs first and errno is still its own when it
// is read. Swapping the two members would break this.
TrialOpen::TrialOpen(const std::string& path)
    : device(platform::open(path.c_str(), O_RDONLY | O_NDELAY | O_NOCTTY | O_CLOEXEC)),
      faulty(!device && MeansFault(errno)) {}

}  // namespace devFiles
