#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "daq/daqKDTUtils.h"
#include "tk/tkUtils.h"

// The first stage of a build. It sweeps the device tree for boards and what sits on them:
// processors, memory, PCI and optical cards, and interconnect chips. A node is known by its
// "device_type" and placed by its "portid". Of two nodes with one identity the first counts.
class daqKDT final : public daqKDTUtils {
 public:
  // Fills a new table set and `cardXRef`; an object does this once. The second form also leaves a
  // quick-test snapshot of each processor.
  void PollDevInfo(imcTables* toFill);
  void PollDevInfo(imcTables* toFill, std::vector<devQTItem>* snapshots);

 private:
  // Makes each node that has a port id the current one in turn.
  void Sweep(const auto& visit);

  void ProcessSlot0Brds();
  void ProcessSlot1Brds();
  void ProcessCPUMemBrd();
  void ProcessDualCPUBrd();
  void ProcessLeaf();

  bool AgentIsCpuOfSlot() const;
  template <class Board>
  void AddCpuTo(Board& board);
  void AddMemoryCtrlr();

  // Files and links the board in the current slot of the current expander.
  template <class Board>
  Board* CreateBoard(const std::string& id, std::string_view type) {
    auto& board = tables->Add<Board>(id);
    board.putValue(Board::BOARD_TYPE, type);
    board.SetPdistr(tkUtils::MakePdistr(expander, slot));
    SetState(board, Board::BOARD_STATE, cfg.FindSysBoard(expander, slot));
    LinkToSystemEntry(&board);
    return &board;
  }

  // The I/O side, in daqKDTIOBoards.cpp.
  void ProcessIOBrd();  // leaves `curNode` on the last node of the current leaf
  void ProcessQIBrd();
  void SetIOBrdFields();
  void SetQIBrdFields();
  void AddQCIEntry(int paroliCount);
  void SetEnetAddr(const std::string& cardId);
  bool AdvanceWithinLeaf();
  template <class Board>
  void ProcessFunctions(Board& board);
  // Null, with two warnings, when the leaf's slot is not in use.
  template <class Board>
  imcPCICardEntry* AddCardTo(Board& board, const std::string& cardId);
  void AddParoliCard(const devQCIInfo& link, int cardNumber, bool isDouble, bool shown);

  std::set<int> qciBoards;  // the expanders that have an interconnect chip
  int cpuCount = 0;
};
