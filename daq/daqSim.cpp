/*
 * Fills a table set with a fixed, made-up inventory instead of reading a machine. Expander 10 gets
 * a processor board with memory and a PCI board with cards and disks, expander 11 an HPCI board
 * with cards, and expander 12 a board with two processors. Each step adds a board under the system
 * record, then hangs its parts below it by links. Ids come from the same tkUtils functions the
 * real builders use, and the values are constants apart from the times of change.
 */
#include "daq/daqSim.h"

#include "tk/tkText.h"
#include "tk/tkUtils.h"

void daqSim::Sim(imcTables* toFill) {
  // The steps below all work on this pointer, so it must be set first. SimCPU has to lead them,
  // because it fetches the system record under which AddBoard links every board.
  tables = toFill;
  tables->putSystemField(imcSystemEntry::CPU_COUNT, "3");
  tables->putSystemField(imcSystemEntry::DISK_COUNT, "6");  // a fixed text, though there are 21
  tables->putSystemField(imcSystemEntry::MEMORY_SIZE, "512");
  SimCPU();
  SimSPCI();
  SimHPCI();
  SimDCPU();
}

void daqSim::SimCPU() {
  constexpr int kExpander = 10;
  // One time is taken for the whole board, so its records agree on their last change.
  const std::string now = tkText::Now();
  systemEntry = tables->SystemEntry();

  cpuMemBoard = &AddBoard<imcCPUMemBrdEntry>(tkUtils::ConvCPUBrd(kExpander, 0),
                                             tkUtils::MakePdistr(kExpander, 0), "CPU", now);
  // These ids are written before their records exist. They must match what AddCpu and AddMemory
  // build from the same numbers: expander 10, slot 0, processor 0, bank 0.
  cpuMemBoard->Fill({{imcCPUMemBrdEntry::CPU_LIST, tkUtils::ConvCPU(kExpander, 0, 0)},
                     {imcCPUMemBrdEntry::MEMORY_CONTROLLERS, tkUtils::ConvMem(kExpander, 0, 0)},
                     {imcCPUMemBrdEntry::MEMORY_BANKS, tkUtils::ConvMem(kExpander, 0, 0, 0)}});
  // AddCpu runs first and hands its record on as the parent of the memory. cpuMemBoard must
  // already be set, since AddMemory makes it the board on which the DIMM is drawn.
  AddMemory(AddCpu(*cpuMemBoard, kExpander, 0, 0, now), kExpander, now);
}

void daqSim::SimSPCI() {
  constexpr int kExpander = 10;
  const std::string now = tkText::Now();
  const std::string firstCardId = tkUtils::ConvIOCard(kExpander, 1, 0, "A");

  ioBoard = &AddBoard<imcPCIBrdEntry>(tkUtils::ConvIOBrd(kExpander, 1),
                                      tkUtils::MakePdistr(kExpander, 1), "PCI", now);
  ioBoard->putValue(imcPCIBrdEntry::IO_CARDS, firstCardId);
  ioBoard->SetImageName("spci");
  AddCards(*ioBoard, kExpander, now);

  // The result is used without a null test. That holds because AddCards has just filed the card of
  // half 0, bus A, under this id, so the call above must stay ahead of this line.
  imcPCICardEntry& firstCard = *tables->Find<imcPCICardEntry>(firstCardId);
  AddDisk(firstCard, "c0t0d0");
  // Ten targets with two units each give 20 disks; with the one above, 21 hang on the first card.
  for (int target = 1; target <= 10; ++target) {
    for (int unit = 1; unit <= 2; ++unit) {
      AddDisk(firstCard, tkUtils::Conv("c1t", target) + tkUtils::Conv("d", unit));
    }
  }
}

void daqSim::SimHPCI() {
  // The cards here have the same slot, halves and buses as those of SimSPCI, so the expander alone
  // keeps their ids apart.
  constexpr int kExpander = 11;
  const std::string now = tkText::Now();
  hpciBoard = &AddBoard<imcPCIBrdEntry>(tkUtils::ConvIOBrd(kExpander, 1),
                                        tkUtils::MakePdistr(kExpander, 1), "HPCI", now);
  AddCards(*hpciBoard, kExpander, now);
}

void daqSim::SimDCPU() {
  constexpr int kExpander = 12;
  const std::string now = tkText::Now();
  dualCpuBoard = &AddBoard<imcDualCPUBrdEntry>(tkUtils::ConvDCPUBrd(kExpander, 1),
                                               tkUtils::MakePdistr(kExpander, 1), "MCPU", now);
  for (const int cpu : {0, 1}) {
    // The processor is filed before its id joins the board's list, so the list follows the order
    // of creation, 0 and then 1.
    dualCpuBoard->appendValue(imcDualCPUBrdEntry::CPU_LIST,
                              AddCpu(*dualCpuBoard, kExpander, 1, cpu, now).Index());
  }
}

// Works for a board type that has the three fields filled below. The board is linked straight to
// the system record, so systemEntry must be set by then.
template <class Board>
Board& daqSim::AddBoard(const std::string& id, const std::string& position, std::string_view type,
                        const std::string& now) {
  auto& board = tables->Add<Board>(id);
  board.Fill({{Board::BOARD_TYPE, type}, {Board::BOARD_STATE, "OK"}, {Board::LAST_CHANGE, now}});
  board.SetPdistr(position);
  imcEntryBase::SetLink(systemEntry, &board);
  return board;
}

imcCPUEntry& daqSim::AddCpu(imcEntryBase& board, int expander, int slot, int cpu,
                            const std::string& now) {
  // An expander takes 32 port ids and a slot 8 of them. Processor 1 in slot 1 of expander 12 gets
  // 384 + 8 + 1 = 393, whose agent part, 9, is the one daqKDTUtils::PlaceOfCpu maps back to slot
  // 1, number 1.
  const int portId = expander * 32 + slot * 8 + cpu;
  auto& record = tables->Add<imcCPUEntry>(tkUtils::ConvCPU(expander, slot, cpu));
  record.Fill({{imcCPUEntry::CPU_NUMBER, std::to_string(portId)},
               {imcCPUEntry::DR_STATE, "OK"},
               {imcCPUEntry::LAST_CHANGE, now},
               {imcCPUEntry::STATUS, "online"},
               {imcCPUEntry::MODULE_REVISION, "1"},
               {imcCPUEntry::MODULE_TYPE, "cpumem"},
               {imcCPUEntry::MANUFACTURER, "orvex"},
               {imcCPUEntry::SPARC_VERSION, "ORVX,Velocor-III"},
               {imcCPUEntry::CLOCK_FREQUENCY, "750.00"},
               {imcCPUEntry::INST_CACHE_SIZE, "32"},
               {imcCPUEntry::DATA_CACHE_SIZE, "32"},
               {imcCPUEntry::EXT_CACHE_SIZE, "32"}});
  // The position is relative to the board, so it needs neither expander nor slot.
  record.SetPdistr(tkUtils::MakePdistr(cpu));
  imcEntryBase::SetLink(&board, &record);
  return record;
}

void daqSim::AddMemory(imcCPUEntry& cpu, int expander, const std::string& now) {
  // Slot, agent, bank and DIMM are fixed at 0 in these ids, so the processor passed in has to be
  // number 0 in slot 0 of that expander. All three records are created first because each parent's
  // fields name its child's id. The references must stay valid while further records are added.
  auto& controller = tables->Add<imcMemoryCtrlrEntry>(tkUtils::ConvMem(expander, 0, 0));
  auto& bank = tables->Add<imcMemoryBankEntry>(tkUtils::ConvMem(expander, 0, 0, 0));
  auto& dimm = tables->Add<imcDIMMEntry>(tkUtils::ConvMem(expander, 0, 0, 0, 0));

  controller.Fill({{imcMemoryCtrlrEntry::STATE, "OK"},
                   {imcMemoryCtrlrEntry::LAST_CHANGE, now},
                   {imcMemoryCtrlrEntry::MEMORY_BANKS, bank.Index()}});
  // With one bank in the whole inventory, its 512 has to equal the system's memory size in Sim.
  bank.Fill({{imcMemoryBankEntry::MEMORY_SIZE, "512"},
             {imcMemoryBankEntry::LB0_POST_STATUS, "OK"},
             {imcMemoryBankEntry::LB1_POST_STATUS, "OK"},
             {imcMemoryBankEntry::CPU_ID, cpu.Index()},
             {imcMemoryBankEntry::SEEPROM_ID, "seeprom1"},
             {imcMemoryBankEntry::DIMM_LIST, dimm.Index()}});
  dimm.Fill({{imcDIMMEntry::TYPE, "dimm512"},
             {imcDIMMEntry::SEEPROM_ID, "seeprom1"},
             {imcDIMMEntry::STATE, "OK"},
             {imcDIMMEntry::MEMORY_ERROR, "6"}});
  dimm.SetPdistr(tkUtils::MakePdistr(0, 0, 0));
  // In the hierarchy the DIMM belongs to its bank, but the physical view places it on the board,
  // hence a second parent besides the link below.
  dimm.SetPVParent(cpuMemBoard);

  imcEntryBase::SetLink(&cpu, &controller);
  imcEntryBase::SetLink(&controller, &bank);
  imcEntryBase::SetLink(&bank, &dimm);
}

void daqSim::AddCards(imcEntryBase& board, int expander, const std::string& now) {
  // Two halves with two buses each make four cards, in the order 0A, 0B, 1A, 1B. Half and bus go
  // into both the id and the position; the other fields are the same for each card.
  for (const int half : {0, 1}) {
    for (const std::string_view bus : {"A", "B"}) {
      auto& card = tables->Add<imcPCICardEntry>(tkUtils::ConvIOCard(expander, 1, half, bus));
      card.Fill({{imcPCICardEntry::BOARD_STATE, "OK"},
                 {imcPCICardEntry::LAST_CHANGE, now},
                 {imcPCICardEntry::DEVICE_TYPE, "pci_card"},
                 {imcPCICardEntry::DEVICE_CLASS, "disk_controller"},
                 {imcPCICardEntry::NAME, "disk_card"},
                 {imcPCICardEntry::MANUFACTURER, "orvex"},
                 {imcPCICardEntry::MODEL, "model100"},
                 {imcPCICardEntry::VERSION, "version1"},
                 {imcPCICardEntry::REVISION_ID, "revision4"},
                 {imcPCICardEntry::VENDOR_ID, "100"}});
      card.SetPdistr(tkUtils::MakePdistr(half, bus));
      imcEntryBase::SetLink(&board, &card);
    }
  }
}

void daqSim::AddDisk(imcPCICardEntry& card, const std::string& id) {
  // Disks differ in their id and, through the card passed in, their parent; path and figures are
  // shared. The id must therefore be new on each call.
  auto& disk = tables->Add<imcDiskEntry>(id);
  disk.Fill({{imcDiskEntry::CARD_ID, card.Index()},
             {imcDiskEntry::PATH, "/pci@20,600000/ORVX,ifp@1/ssd@w21000020370ef413,0"},
             {imcDiskEntry::BLOCK_SIZE, "1024"},
             {imcDiskEntry::BLOCK_COUNT, "100000"},
             {imcDiskEntry::BLOCK_AVAILABLE, "10000"},
             {imcDiskEntry::FILE_COUNT, "7000"},
             {imcDiskEntry::FILE_AVAILABLE, "1000"},
             {imcDiskEntry::STATUS, "OK"},
             {imcDiskEntry::HARDWARE_ERROR_COUNT, "0"},
             {imcDiskEntry::SOFTWARE_ERROR_COUNT, "0"},
             {imcDiskEntry::TRANSPORT_ERROR_COUNT, "0"}});
  imcEntryBase::SetLink(&card, &disk);
}
