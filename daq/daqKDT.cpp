#include "daq/daqKDT.h"

#include "daq/daqLeaf.h"
#include "dev/devNetworkXRef.h"
#include "tk/tkScoped.h"
#include "tk/tkText.h"

namespace {

constexpr std::string_view kCpuNode = "cpu";
constexpr std::string_view kControllerNode = "memory-controller";
constexpr std::string_view kPciNode = "pci";
constexpr std::string_view kChipNode = "qci";

}  // namespace

void daqKDT::PollDevInfo(imcTables* toFill, std::vector<devQTItem>* snapshots) {
  const tkScopedPointer takingSnapshots(quickTestItems, snapshots);
  PollDevInfo(toFill);
}

void daqKDT::PollDevInfo(imcTables* toFill) {
  kdtDevTree snapshot;
  snapshot.Walk();
  const tkScopedPointer<const kdtDevTree> reading(devTree, &snapshot);
  devList = snapshot.GetDevList();
  cpuCount = 0;
  tables = toFill;
  ProcessSlot0Brds();
  ProcessSlot1Brds();
  ResetPVMap();
}

void daqKDT::Sweep(const auto& visit) {
  for (curNode = devList.begin(); curNode != devList.end(); ++curNode) {
    curItem = *curNode;
    const std::optional<int> port = IntProperty("portid");
    if (!port) continue;
    portId = *port;
    tkUtils::ConvPortId(portId, expander, agent);
    deviceType = TextProperty("device_type").value_or("");
    visit();
  }
}

void daqKDT::ProcessSlot0Brds() {
  slot = kCpuMemSlot;
  Sweep([this] {
    // A memory controller has the agent number of the processor that it serves.
    if ((deviceType == kCpuNode || deviceType == kControllerNode) && AgentIsCpuOfSlot()) {
      ProcessCPUMemBrd();
    }
  });
}

void daqKDT::ProcessSlot1Brds() {
  slot = kIOSlot;
  cardXRef.clear();

  // A chip makes its board an interconnect board, even for the leaves that come before it.
  Sweep([this] {
    if (deviceType == kChipNode) qciBoards.insert(expander);
  });
  if (!qciBoards.empty()) qciLinks.Search();

  Sweep([this] {
    if (deviceType == kPciNode) {
      ProcessLeaf();
    } else if (deviceType == kCpuNode && AgentIsCpuOfSlot()) {
      ProcessDualCPUBrd();
    } else if (deviceType == kChipNode) {
      ProcessQIBrd();
    }
  });
  tables->putSystemField(imcSystemEntry::CPU_COUNT, std::to_string(cpuCount));
}

bool daqKDT::AgentIsCpuOfSlot() const {
  const std::optional<CpuPlace> place = PlaceOfCpu(agent);
  return place && place->slot == slot;
}

void daqKDT::ProcessCPUMemBrd() {
  cpuMemBoard = GetCPUMemEntry(expander);
  if (cpuMemBoard == nullptr) {
    cpuMemBoard = CreateBoard<imcCPUMemBrdEntry>(tkUtils::ConvCPUBrd(expander, slot), "CPU");
  }
  pvParentBoard = cpuMemBoard;
  if (deviceType == kCpuNode) {
    AddCpuTo(*cpuMemBoard);
  } else {
    AddMemoryCtrlr();
  }
}

void daqKDT::ProcessDualCPUBrd() {
  dualCpuBoard = GetDualCPUEntry(expander);
  if (dualCpuBoard == nullptr) {
    dualCpuBoard = CreateBoard<imcDualCPUBrdEntry>(tkUtils::ConvDCPUBrd(expander, slot), "MCPU");
  }
  AddCpuTo(*dualCpuBoard);
}

template <class Board>
void daqKDT::AddCpuTo(Board& board) {
  const std::string id = tkUtils::ConvCPU(expander, slot, PlaceOfCpu(agent).value().number);
  if (tables->Find<imcCPUEntry>(id) != nullptr) return;
  InsertCpu();
  board.appendValue(Board::CPU_LIST, id);
  ++cpuCount;
  imcEntryBase::SetLink(&board, lastCpu);
}

void daqKDT::AddMemoryCtrlr() {
  const std::string id = tkUtils::ConvMem(expander, slot, agent);
  if (tables->Find<imcMemoryCtrlrEntry>(id) != nullptr) return;
  InsertMemoryCtrlr();
  cpuMemBoard->appendValue(imcCPUMemBrdEntry::MEMORY_CONTROLLERS, id);
  // The firmware puts each processor before its controller.
  imcEntryBase::SetLink(lastCpu, lastMemCtrlr);
}

void daqKDT::ProcessLeaf() {
  leafPath = curItem->GetPhysicalPath();
  const bool isB = tkText::Contains(leafPath, daqLeaf::kAddressOfB);
  const std::optional<int> half = daqLeaf::HalfOf(agent);
  if (!half || !(isB || tkText::Contains(leafPath, daqLeaf::kAddressOfA))) return;
  pciLeaf = isB ? "B" : "A";
  pciHalf = *half;
  ProcessIOBrd();
}
