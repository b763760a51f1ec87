#pragma once

#include <vector>

#include "dev/devQCIInfo.h"

// The optical links that are present, joined from the link-data library's chips, links and routes.
class devQCI {
 public:
  void Search() { build_qci_list(); }

  // Lists them anew; false when the library reports no chip or no link.
  bool build_qci_list();
  void clearOut() { qciList.clear(); }

  const std::vector<devQCIInfo>& GetQCIList() const { return qciList; }

  // The first link of that number on the chip with that port id, or null. It lasts until the list
  // is next built or cleared.
  const devQCIInfo* FindByPort(int portId, int portNumber) const;

  void Dump() const;

 private:
  std::vector<devQCIInfo> qciList;
};
