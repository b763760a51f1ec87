#include "tk/tkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/files.h"

namespace tkFile {
namespace {

constexpr mode_t kReadWriteForAll = 0666;

tkDescriptor Open(std::string_view path, int flags, mode_t mode = kReadWriteForAll) {
  return tkDescriptor(
      open(platform::Resolve(path).c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
}

bool WriteAndClose(tkDescriptor file, const std::function<void(FILE*)>& write) {
  tkHandle<FILE, fclose> stream(file ? fdopen(file.Get(), "w") : nullptr);
  if (!stream) return false;
  file.Release();
  write(stream.get());
  return ferror(stream.get()) == 0 && fclose(stream.release()) == 0;
}

// A file beside another whose place it may take. It is removed unless it does.
class Replacement {
 public:
  explicit Replacement(std::string_view path)
      : name(std::string(path) + ".new." + std::to_string(getpid())),
        resolved(platform::Resolve(name)),
        target(platform::Resolve(path)) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() { unlink(resolved.c_str()); }

  // Fails when the file could not pass for the one it replaces.
  tkDescriptor Create() const {
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL;
    unlink(resolved.c_str());  // left by a killed process of the same id
    struct stat old {};
    if (lstat(target.c_str(), &old) != 0) return Open(name, kNewFile);
    if (S_ISLNK(old.st_mode)) return {};

    tkDescriptor file = Open(name, kNewFile, S_IRUSR | S_IWUSR);
    const bool alike = file && fchown(file.Get(), old.st_uid, old.st_gid) == 0 &&
                       fchmod(file.Get(), old.st_mode & ALLPERMS) == 0;
    return alike ? std::move(file) : tkDescriptor();
  }

  bool TakeOver() const { return rename(resolved.c_str(), target.c_str()) == 0; }

 private:
  std::string name;
  std::string resolved;
  std::string target;
};

}  // namespace

tkDescriptor OpenToRead(std::string_view path) { return Open(path, O_RDONLY); }

tkDescriptor OpenRegular(std::string_view path, int flags) {
  tkDescriptor file = Open(path, flags | O_NOFOLLOW);
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return file;
}

void Remove(std::string_view path) { unlink(platform::Resolve(path).c_str()); }

bool Rewrite(std::string_view path, const std::function<void(FILE*)>& write) {
  const Replacement replacement(path);
  if (tkDescriptor file = replacement.Create()) {
    return WriteAndClose(std::move(file), write) && replacement.TakeOver();
  }
  return WriteAndClose(Open(path, O_WRONLY | O_CREAT | O_TRUNC), write);
}

}  // namespace tkFile
