#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kdt/kdtProperty.h"

// What a snapshot keeps of one device-tree node. The tree's shape survives only in the paths.
class kdtItem {
 public:
  using PropertyMap = std::map<std::string, std::unique_ptr<kdtProperty>, std::less<>>;

  const std::string& GetPhysicalPath() const { return physicalPath; }
  const std::string& GetBindingName() const { return bindingName; }
  const std::string& GetDriverName() const { return driverName; }
  const std::string& GetNodeId() const { return nodeId; }
  const std::string& GetDriverOps() const { return driverOps; }
  const std::vector<std::string>& GetCompatNames() const { return compatNames; }
  const PropertyMap& GetPropertyMap() const { return propertyMap; }

  // A null text leaves the field as it is.
  void SetPhysicalPath(const char* text) { Store(physicalPath, text); }
  void SetBindingName(const char* text) { Store(bindingName, text); }
  void SetDriverName(const char* text) { Store(driverName, text); }
  void SetNodeId(const char* text) { Store(nodeId, text); }

  void SetDriverOps(std::string text) { driverOps = std::move(text); }

  // Adds to the names already there.
  void SetCompatNames(std::vector<std::string> names);

  // Replaces a property of the same name.
  void AddProperty(std::unique_ptr<kdtProperty> property);

  void Dump() const;

 private:
  static void Store(std::string& field, const char* text) {
    if (text != nullptr) field = text;
  }

  std::string physicalPath;
  std::string bindingName;
  std::string driverName;
  std::string nodeId;
  std::string driverOps;
  std::vector<std::string> compatNames;
  PropertyMap propertyMap;
};
