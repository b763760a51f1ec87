/*
 * Answers file, tape and volume calls for the devices of a JSON description, and passes other
 * paths to the host's own calls, placed beneath the root. A described device is opened without the
 * kernel: open puts it into a small table and returns a number, which close and the ioctl calls
 * turn back into the table entry. An entry shares ownership of the model it came from, so the
 * device stays valid for as long as it is open.
 */
#include "platform/devices.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <unordered_map>

#include "platform/standin/arena.h"
#include "platform/standin/real_tape.h"
#include "platform/standin/source.h"
#include "platform/volmgt.h"

namespace platform {
namespace {

using standin::Fail;
using standin::Json;

const char* KeptOrNull(const Json* text, standin::Arena& arena) {
  return text != nullptr ? arena.Keep(text->Text()) : nullptr;
}

mode_t FileType(const Json* kind) {
  if (kind == nullptr || kind->Text() == "char") return S_IFCHR;
  if (kind->Text() == "block") return S_IFBLK;
  if (kind->Text() == "file") return S_IFREG;
  kind->Reject("expected char, block or file");
}

struct Device {
  Device(const Json& json, standin::Arena& arena)
      : fileType(FileType(json.Find("kind"))),
        symbolicName(KeptOrNull(json.Find("symname"), arena)),
        tapeName(KeptOrNull(json.Find("tape_name"), arena)) {
    if (const Json* error = json.Find("open_error")) openError = standin::ErrorNumber(*error);
    // Left unset when the key is missing, which later makes the status request fail with ENOTTY
    // instead of reporting a status of zero.
    if (const Json* status = json.Find("tape_status")) tapeStatus = status->Number<std::int16_t>();
    if (const Json* fs = json.Find("fs")) {
      standin::CopyText(fs->Text("type"), fileSystem.type);
      fileSystem.fragmentSize = fs->Number<std::uint64_t>("fragment_size");
      fileSystem.blocks = fs->Number<std::uint64_t>("blocks");
      fileSystem.freeBlocks = fs->Number<std::uint64_t>("free_blocks");
      fileSystem.files = fs->Number<std::uint64_t>("files");
      fileSystem.freeFiles = fs->Number<std::uint64_t>("free_files");
    }
  }

  mode_t fileType;
  int openError = 0;
  std::optional<std::int16_t> tapeStatus;
  FileSystemStatus fileSystem{};
  const char* symbolicName;  // may be null
  const char* tapeName;      // may be null
};

struct Devices {
  explicit Devices(const Json& top) {
    byPath.reserve(top.Members().size());
    for (const Json& member : top.Members()) {
      const Device device(member, arena);
      const char* media = KeptOrNull(member.Find("media_name"), arena);
      // A medium can be found by symbolic name alone, so it is recorded when the device has both
      // names. If two devices share a symbolic name, the later one counts.
      if (device.symbolicName && media) mediaBySymbolicName[device.symbolicName] = media;
      // For a repeated path the last description replaces the earlier one.
      byPath.insert_or_assign(arena.Keep(member.Key()), device);
    }
  }

  // Must stay declared before the maps: they take their memory from it, and their keys and values
  // point to texts in it. Being first, it is also destroyed last.
  standin::Arena arena;
  std::pmr::unordered_map<std::string_view, Device> byPath{&arena};
  std::pmr::unordered_map<std::string_view, const char*> mediaBySymbolicName{&arena};
};

[[gnu::init_priority(standin::kFirst)]] standin::Source<Devices> devices("platform/devices.json");

// The described devices that are open. Their descriptors are numbered above any of the kernel's.
constexpr int kFirstDescribedDescriptor = INT_MAX - 8;
using OpenDevices = std::array<std::shared_ptr<const Device>, INT_MAX - kFirstDescribedDescriptor>;
[[gnu::init_priority(standin::kFirst)]] OpenDevices openDevices;

// The table has eight slots, for the descriptors INT_MAX - 8 to INT_MAX - 1. INT_MAX itself would
// index one past the end, hence the second test. An empty slot gives null as well, so the callers
// treat a descriptor that has been closed as not described.
std::shared_ptr<const Device>* SlotOf(int descriptor) {
  if (descriptor < kFirstDescribedDescriptor || descriptor == INT_MAX) return nullptr;
  auto& slot = openDevices[static_cast<std::size_t>(descriptor - kFirstDescribedDescriptor)];
  return slot ? &slot : nullptr;
}

// The path must not be null. The pointer returned is borrowed from the model and does not keep it
// alive.
const Device* Find(const char* path) {
  const auto& described = devices.Get();
  if (!described) return nullptr;
  const auto device = described->byPath.find(path);
  return device != described->byPath.end() ? &device->second : nullptr;
}

// Makes a real call on the path beneath the root.
template <class Call>
auto BeneathRoot(std::string_view path, Call call) -> decltype(call("")) {
  const std::string& root = standin::Root();
  std::array<char, PATH_MAX> full;
  // Equal sizes are refused too, because the NUL needs a place: with room for 4096 characters, the
  // root and the path may have 4095 together.
  if (root.size() + path.size() >= full.size()) return Fail(ENAMETOOLONG);
  // The copy of the root returns its length, which is where the path has to begin.
  standin::CopyText(path, std::span(full).subspan(root.copy(full.data(), root.size())));
  return call(full.data());
}

}  // namespace

int stat(const char* path, struct ::stat* status) {
  const Device* device = Find(path);
  if (device == nullptr) return BeneathRoot(path, [&](auto full) { return ::stat(full, status); });
  *status = {};
  // Just the type of file is filled in. The permission bits, size and times of a described device
  // stay zero.
  status->st_mode = device->fileType;
  return 0;
}

int statvfs(const char* path, FileSystemStatus* status) {
  if (const Device* device = Find(path)) {
    *status = device->fileSystem;
    return 0;
  }
  struct ::statvfs real {};
  if (BeneathRoot(path, [&](auto full) { return ::statvfs(full, &real); }) != 0) return -1;
  *status = {.type = {},  // the host's call does not name it
             .fragmentSize = real.f_frsize,
             .blocks = real.f_blocks,
             .freeBlocks = real.f_bfree,
             .files = real.f_files,
             .freeFiles = real.f_ffree};
  return 0;
}

ssize_t readlink(const char* path, char* buffer, std::size_t size) {
  // The description is not consulted here, so a described path is looked up on the host like any
  // other.
  return BeneathRoot(path, [&](auto full) { return ::readlink(full, buffer, size); });
}

int open(const char* path, int flags) {
  const Device* device = Find(path);
  if (device == nullptr) return BeneathRoot(path, [&](auto full) { return ::open(full, flags); });
  // The described error comes before the search for a slot, so a device that cannot be opened uses
  // none. The flags are not looked at for a described device.
  if (device->openError != 0) return Fail(device->openError);
  // Takes the lowest free slot, so the first device opened gets INT_MAX - 8. The pointer stored
  // leads to the one device but shares ownership of the whole model, whose arena holds the
  // device's texts.
  auto* slot = std::find(openDevices.begin(), openDevices.end(), nullptr);
  if (slot == openDevices.end()) return Fail(EMFILE);
  *slot = {devices.Get(), device};
  return kFirstDescribedDescriptor + static_cast<int>(slot - openDevices.begin());
}

int close(int descriptor) {
  auto* slot = SlotOf(descriptor);
  if (slot == nullptr) return ::close(descriptor);
  // Frees the slot for the next open and gives up this share in the model.
  slot->reset();
  return 0;
}

int ioctl(int descriptor, unsigned long request, TapeStatus* status) {
  if (request != MTIOCGET) return Fail(EINVAL);
  const auto* slot = SlotOf(descriptor);
  // A descriptor outside the table came from the host's open, so the real tape is asked.
  if (slot == nullptr) return standin::RealTapeStatus(descriptor, &status->statusRegister);
  if (!(*slot)->tapeStatus) return Fail(ENOTTY);
  status->statusRegister = *(*slot)->tapeStatus;
  return 0;
}

int ioctl(int descriptor, unsigned long request, TapeDriveTypeRequest* query) {
  // The size tells how large the caller's type record is. It must match before the name is written
  // through the pointer.
  if (request != MTIOCGETDRIVETYPE || query->size != sizeof(TapeDriveType)) return Fail(EINVAL);
  const auto* slot = SlotOf(descriptor);
  // Unlike the status request, this one has no real counterpart: a host descriptor gets ENOTTY, as
  // does a described device without a tape name.
  if (slot == nullptr || !(*slot)->tapeName) return Fail(ENOTTY);
  standin::CopyText((*slot)->tapeName, query->type->name);
  return 0;
}

}  // namespace platform

const char* volmgt_symname(const char* path) {
  const platform::Device* device = platform::Find(path);
  return device != nullptr ? device->symbolicName : nullptr;
}

const char* media_findname(const char* symbolicName) {
  const auto& described = platform::devices.Get();
  if (!described) return nullptr;
  const auto media = described->mediaBySymbolicName.find(symbolicName);
  return media != described->mediaBySymbolicName.end() ? media->second : nullptr;
}
