#pragma once

#include <string>
#include <vector>

#include "dev/devNetworkInfo.h"

// The domain's IPv4 network interfaces, loopback included, in the kernel's order.
class devNetwork {
 public:
  void Search() {
    if (build_network_list()) check_networks();
  }

  // Appends them to the list; false, with a warning, when the kernel cannot be asked.
  bool build_network_list();

  // There is nothing to check: an interface that is listed is "OK".
  bool check_networks() { return true; }

  // The ethernet address registered for a host, as ether_ntoa writes it, or the empty text.
  static std::string GetEtherAddr(const std::string& hostName);

  const std::vector<devNetworkInfo>& GetNetworkList() const { return networkList; }

  void Dump() const;

 private:
  std::vector<devNetworkInfo> networkList;
};
