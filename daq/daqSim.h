#pragma once

#include <string>
#include <string_view>

#include "imc/imcTables.h"

// A fixed inventory that needs no hardware: four boards with processors, memory, cards and disks.
class daqSim {
 public:
  // Fills a new table set, which owns the records.
  void Sim(imcTables* toFill);

  // One board each. SimCPU comes first: it finds the system record for the others.
  void SimCPU();
  void SimSPCI();
  void SimHPCI();
  void SimDCPU();

 private:
  template <class Board>
  Board& AddBoard(const std::string& id, const std::string& position, std::string_view type,
                  const std::string& now);
  imcCPUEntry& AddCpu(imcEntryBase& board, int expander, int slot, int cpu, const std::string& now);
  void AddMemory(imcCPUEntry& cpu, int expander, const std::string& now);
  void AddCards(imcEntryBase& board, int expander, const std::string& now);
  void AddDisk(imcPCICardEntry& card, const std::string& id);

  // None of these is owned.
  imcTables* tables = nullptr;
  imcCPUMemBrdEntry* cpuMemBoard = nullptr;
  imcPCIBrdEntry* ioBoard = nullptr;
  imcPCIBrdEntry* hpciBoard = nullptr;
  imcDualCPUBrdEntry* dualCpuBoard = nullptr;
  imcEntryBase* systemEntry = nullptr;
};
