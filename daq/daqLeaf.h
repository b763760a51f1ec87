#pragma once

#include <optional>
#include <string_view>

// How a device path names a card slot. An I/O board has two PCI controllers, its halves, and each
// has two leaves: the node "pci@1c,700000" is leaf B of the controller with port id 0x1c.
namespace daqLeaf {

inline constexpr std::string_view kAddressOfA = "600000";
inline constexpr std::string_view kAddressOfB = "700000";

// The half, 0 or 1, whose controller has that agent number.
constexpr std::optional<int> HalfOf(int agent) {
  constexpr int kFirstAgent = 28;
  if (agent != kFirstAgent && agent != kFirstAgent + 1) return std::nullopt;
  return agent - kFirstAgent;
}

}  // namespace daqLeaf
