#include "tk/tkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"

namespace tkFile {
namespace {

constexpr mode_t kReadWriteForAll = 0666;

tkDescriptor Open(std::string_view path, int flags, mode_t mode = kReadWriteForAll) {
  return tkDescriptor(
      open(platform::Resolve(path).c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
}

}  // namespace

tkDescriptor OpenToRead(std::string_view path) { return Open(path, O_RDONLY); }

tkDescriptor OpenRegular(std::string_view path, int flags) {
  tkDescriptor file = Open(path, flags | O_NOFOLLOW);
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return file;
}

void Remove(std::string_view path) { unlink(platform::Resolve(path).c_str()); }

}  // namespace tkFile
