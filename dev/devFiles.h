#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/files.h"
#include "tk/tkScoped.h"

// The special files under /dev, as both the disk and the tape inventory examine them.
namespace devFiles {

// The wanted names in a directory; none are listed when it cannot be read. The listing is made from
// within the directory, so it fails, with a warning that names `table`, when there would be no way
// back.
std::optional<std::vector<std::string>> List(const char* directory, platform::NameFilter wanted,
                                             std::string_view table);

bool ModifiedSince(const char* directory, long when);

struct Status {
  bool isCharacterDevice;
  platform::FileSystemStatus fileSystem;
};
std::optional<Status> StatusOf(const std::string& path);

// The first 999 characters of a symbolic link's target.
std::optional<std::string> LinkTarget(const std::string& path);

// A link target without the "../.." that leads from the device's directory to the root.
std::string_view FromRoot(std::string_view target);

// An open that does not wait for a medium.
struct TrialOpen {
  explicit TrialOpen(const std::string& path);

  tkDescriptor device;
  bool faulty;  // it failed, and not in a way that a sound device may, such as by being busy
};

}  // namespace devFiles
