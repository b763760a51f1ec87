#pragma once

#include <span>
#include <string_view>

#include "platform/devinfo.h"
#include "platform/standin/arena.h"
#include "platform/standin/json.h"

// The described device tree: what the device-tree library's handles point to.

struct di_prop {
  const char* name;
  std::string_view bytes;  // with a NUL after them
  const int* words;        // the bytes again, four at a time
  unsigned long devt;
  int type;
  bool unreadable;
};

struct di_prom_prop : di_prop {};

struct di_minor {
  const char* name;
  const char* nodeType;  // may be null
  unsigned long devt;
  unsigned specType;
};

struct di_node {
  const char* path;
  const char* binding;     // may be null
  const char* driver;      // may be null
  const char* deviceId;    // may be null
  const char* compatible;  // a block of texts
  int compatibleCount;
  int nodeId;
  unsigned driverOps;
  std::span<di_prop> properties;
  std::span<di_prom_prop> promProperties;
  std::span<di_minor> minors;
  std::span<di_node> children;
};

namespace platform::standin {

inline constexpr std::size_t kWordSize = 4;

struct DeviceTree {
  explicit DeviceTree(const Json& top);

  Arena arena;  // owns every node and all that it points to
  di_node* root;
  bool promUnavailable;
};

}  // namespace platform::standin
