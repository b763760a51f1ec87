/*
 * Keeps a snapshot of the platform's attachment points and answers lookups by scanning it from the
 * front. build_cfg_list replaces the snapshot, and the finders hand out pointers into the vector.
 * They rest on FindOnBoard, which compares expander and slot and leaves the last test to the
 * caller's predicate.
 */
#include "dev/devCfg.h"

#include <cstdlib>
#include <string_view>

#include "tk/tkLog.h"
#include "tk/tkScoped.h"
#include "tk/tkText.h"

namespace {

constexpr std::string_view kSystemBoardClass = "sbd";
constexpr int kNoInstance = -1;

}  // namespace

bool devCfg::build_cfg_list() {
  clearOut();
  cfga_list_data* points = nullptr;
  int count = 0;
  char* errorText = nullptr;
  const int code = config_list_ext(0, nullptr, &points, &count, nullptr, "", &errorText,
                                   platform::kListAllPoints);
  // Owned before the code is looked at, so that the text is freed on the error path as well.
  const tkHandle<char, free> ownedText(errorText);
  if (code != platform::kConfigOk) {
    elog.err(tkText::Concat({"Error while processing cfgadm data: ", config_strerror(code)}));
    return false;
  }
  // The platform's array is one block, freed on return. Each record has by then copied its strings
  // out of it.
  const tkHandle<cfga_list_data, free> ownedPoints(points);
  for (int i = 0; i < count; ++i) cfgList.emplace_back(points[i]);
  return true;
}

const devCfgInfo* devCfg::FindOnBoard(int exp, int slot, const auto& matches) const {
  for (const devCfgInfo& point : cfgList) {
    if (point.GetExpNum() == exp && point.GetSlotNum() == slot && matches(point)) return &point;
  }
  return nullptr;
}

const devCfgInfo* devCfg::FindSysBoard(int exp, int slot) const {
  // A board's own id, such as "SB3", has no component number and so carries instance -1.
  return FindIOSlot(exp, slot, kNoInstance);
}

const devCfgInfo* devCfg::FindCPU(int exp, int slot, int inst) const {
  return FindOnBoard(exp, slot, [inst](const devCfgInfo& point) {
    return point.GetType() == "cpu" && point.GetInstNum() == inst;
  });
}

const devCfgInfo* devCfg::FindMemory(int exp, int slot) const {
  return FindOnBoard(exp, slot,
                     [](const devCfgInfo& point) { return point.GetType() == "memory"; });
}

const devCfgInfo* devCfg::FindIOCard(int exp, int slot, int inst) const {
  return FindOnBoard(exp, slot, [inst](const devCfgInfo& point) {
    // The class has to be tested because the numbers can coincide: "pcihp0:e5b1slot2" and
    // "IO5::pci2" both come to expander 5, slot 1, instance 2.
    return point.GetAPClass() != kSystemBoardClass && point.GetInstNum() == inst;
  });
}

const devCfgInfo* devCfg::FindIOSlot(int exp, int slot, int inst) const {
  return FindOnBoard(exp, slot, [inst](const devCfgInfo& point) {
    return point.GetAPClass() == kSystemBoardClass && point.GetInstNum() == inst;
  });
}

void devCfg::Dump() const {
  for (const devCfgInfo& point : cfgList) point.Dump();
}
