#pragma once

#include <vector>

#include "dev/devCfgInfo.h"

// The domain's attachment points, in the platform's order.
class devCfg {
 public:
  void Search() { build_cfg_list(); }

  // Lists them anew. When the platform cannot, that is logged and the list is empty.
  bool build_cfg_list();
  void clearOut() { cfgList.clear(); }

  const std::vector<devCfgInfo>& GetCfgList() const { return cfgList; }

  // The first match, or null. It lasts until the list is next built or cleared.
  const devCfgInfo* FindSysBoard(int exp, int slot) const;
  const devCfgInfo* FindCPU(int exp, int slot, int inst) const;
  const devCfgInfo* FindMemory(int exp, int slot) const;
  const devCfgInfo* FindIOCard(int exp, int slot, int inst) const;  // a hot-plug slot
  const devCfgInfo* FindIOSlot(int exp, int slot, int inst) const;  // a component of the board

  void Dump() const;

 private:
  const devCfgInfo* FindOnBoard(int exp, int slot, const auto& matches) const;

  std::vector<devCfgInfo> cfgList;
};
