#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dev/devCfg.h"
#include "dev/devQCI.h"
#include "dev/devQTItem.h"
#include "imc/imcTables.h"
#include "kdt/kdtDevTree.h"
#include "tk/tkDimmerr.h"

inline constexpr std::string_view daqKDTUtils_unknownstr = "UNKNOWN";

// The working state of the device-tree stage, and the builders that turn its current node into
// records. An object fills one table set. None of its pointers owns anything.
class daqKDTUtils {
 public:
  // Lists the attachment points and counts the system log's new DIMM errors.
  daqKDTUtils();
  virtual ~daqKDTUtils() = default;

  // Joins the two words of a 64-bit register.
  static std::uint64_t convAddr(int high, int low);

 protected:
  static constexpr int kCpuMemSlot = 0;
  static constexpr int kIOSlot = 1;

  // Where the processor with an agent number sits.
  struct CpuPlace {
    int slot;
    int number;
  };
  static std::optional<CpuPlace> PlaceOfCpu(int cpuAgent);

  // The first value of one of the current node's properties, if it has one of that kind.
  std::optional<int> IntProperty(std::string_view name) const;
  std::optional<std::string> TextProperty(std::string_view name) const;

  // An expander's board, if it has been filed.
  imcCPUMemBrdEntry* GetCPUMemEntry(int exp) const;
  imcPCIBrdEntry* GetIOBrdEntry(int exp) const;
  imcDualCPUBrdEntry* GetDualCPUEntry(int exp) const;
  imcQIBrdEntry* GetQIBrdEntry(int exp) const;

  void LinkToSystemEntry(imcEntryBase* record);

  // Stores an attachment point's condition and last change; "UNKNOWN" for both when there is none.
  template <class Entry>
  static void SetState(Entry& record, typename Entry::keys stateField, const devCfgInfo* point) {
    record.putValue(stateField, point != nullptr ? point->GetState() : daqKDTUtils_unknownstr);
    record.putValue(Entry::LAST_CHANGE,
                    point != nullptr ? point->GetLastChgStr() : daqKDTUtils_unknownstr);
  }

  // The builders file the current node's records. The caller links the topmost one.
  void InsertCpu();
  imcPCICardEntry* InsertIOCard(const std::string& cardId);
  void InsertMemoryCtrlr();

  // Counts a controller's memory for the board and the domain, and gives the board's total.
  std::string UpdateMemSize(int megabytes);

  // Card slots come in pairs of which the physical view shows only one card: when this card
  // completes a pair, the one in the lower slot loses its position.
  void CheckPVMap(int exp, int cardSlot, imcEntryBase* card, bool onQIBoard);
  void ResetPVMap() { pvMap.clear(); }

  // The walk.
  const kdtDevTree* devTree = nullptr;
  std::vector<const kdtItem*> devList;
  std::vector<const kdtItem*>::const_iterator curNode;
  const kdtItem* curItem = nullptr;

  // Where the current node is.
  std::string deviceType;
  std::string pciLeaf;  // "A" or "B"
  std::string leafPath;
  int portId = 0;
  int expander = 0;
  int agent = 0;
  int pciHalf = 0;  // which of the board's two PCI controllers
  int slot = 0;

  // The records in hand.
  imcCPUMemBrdEntry* cpuMemBoard = nullptr;
  imcPCIBrdEntry* ioBoard = nullptr;
  imcDualCPUBrdEntry* dualCpuBoard = nullptr;
  imcQIBrdEntry* qiBoard = nullptr;
  imcCPUEntry* lastCpu = nullptr;
  imcMemoryCtrlrEntry* lastMemCtrlr = nullptr;
  imcEntryBase* pvParentBoard = nullptr;   // on which the physical view draws a DIMM
  std::map<int, std::int64_t> boardMemMB;  // by expander: two boards' nodes may be interleaved
  std::int64_t systemMemMB = 0;

  // The other sources, and where the results go.
  devCfg cfg;
  devQCI qciLinks;
  tkDimmerr dimmErrs;
  imcTables* tables = nullptr;
  std::vector<devQTItem>* quickTestItems = nullptr;  // null when no snapshots are wanted

 private:
  struct ControllerReport;

  void IdentifyCpu(imcCPUEntry& cpu, int cpuPortId);
  void InsertMemoryBank(int bank, const ControllerReport& report);

  std::map<std::pair<int, int>, imcEntryBase*> pvMap;  // the cards, by expander and card slot
  imcEntryBase* systemEntry = nullptr;
};
