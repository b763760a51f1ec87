#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/devinfo.h"
#include "platform/standin/json.h"

// The described device tree: what the device-tree library's handles point to.

struct di_prop {
  explicit di_prop(const platform::standin::Json& json);

  std::string name;
  std::string bytes;
  std::vector<int> words;  // the bytes again, four at a time
  unsigned long devt = DDI_DEV_T_NONE;
  int type = DI_PROP_TYPE_BOOLEAN;
  bool unreadable = false;
};

struct di_prom_prop : di_prop {
  using di_prop::di_prop;
};

struct di_minor {
  explicit di_minor(const platform::standin::Json& json);

  std::string name;
  unsigned long devt;
  unsigned specType;
  std::optional<std::string> nodeType;
};

struct di_node {
  di_node(const platform::standin::Json& json, std::string fullPath, int depth);

  std::string path;
  std::optional<std::string> binding;
  std::optional<std::string> driver;
  std::string compatible;  // a block of texts
  int compatibleCount = 0;
  int nodeId;
  unsigned driverOps;
  std::string deviceId;  // empty when there is none
  std::vector<di_prop> properties;
  std::vector<di_prom_prop> promProperties;
  std::vector<di_minor> minors;
  std::vector<di_node> children;
};

namespace platform::standin {

struct DeviceTree {
  explicit DeviceTree(const Json& top)
      : root(std::make_unique<di_node>(top, "/", 0)),
        promUnavailable(top.Flag("prom_unavailable")) {}

  std::unique_ptr<di_node> root;
  bool promUnavailable;
};

}  // namespace platform::standin
