/*
 * Stores what a walk of the device tree learns about one node and prints it for a developer.
 * Compatible names accumulate across calls, while properties are keyed by name, so a later one
 * displaces an earlier one. The dump reads this state without changing it and lists properties in
 * name order, as the map keeps them.
 */
#include "kdt/kdtItem.h"

#include <iostream>

void kdtItem::SetCompatNames(std::vector<std::string> names) {
  for (std::string& name : names) compatNames.push_back(std::move(name));
}

void kdtItem::AddProperty(std::unique_ptr<kdtProperty> property) {
  // The property must not be null, since its own name picks the slot. The map keeps a copy of that
  // name as its key.
  std::unique_ptr<kdtProperty>& slot = propertyMap[property->GetName()];
  slot = std::move(property);
}

void kdtItem::Dump() const {
  std::cout << "========== kdtItem ==========\n";
  std::cout << "Physical Path: " << physicalPath << '\n';
  std::cout << "Binding Name:  " << bindingName << '\n';
  std::cout << "Driver Name:   " << driverName << '\n';
  std::cout << "Node Id:       " << nodeId << '\n';
  std::cout << "Driver Ops:    " << driverOps << '\n';
  std::cout << "Compatible Names: ";
  for (const std::string& name : compatNames) std::cout << ' ' << name;
  std::cout << "\n     ---------- Properties ----------\n";
  for (const auto& [name, property] : propertyMap) {
    std::cout << "     Name: " << name << '\n';
    // The kind picks only the label; kdtTextOf looks at each value itself.
    const bool texts = property->GetType() == kdtProperty::PT_STRING;
    for (const auto& value : property->GetValues()) {
      std::cout << (texts ? "       Value (char): " : "       Value (int/byte): ")
                << kdtTextOf(*value) << '\n';
    }
  }
  std::cout << "====================================\n" << std::endl;
}
