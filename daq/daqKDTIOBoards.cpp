// The I/O side of the device-tree stage: PCI leaves with their cards, and interconnect chips with
// their optical link cards.

#include <netinet/ether.h>

#include <algorithm>
#include <iterator>

#include "daq/daqKDT.h"
#include "dev/devNetworkXRef.h"
#include "tk/tkClassCode.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

// The numbers by which tkUtils names the two optical link cards.
constexpr int kFirstParoli = 2;
constexpr int kSecondParoli = 3;

// Why the card in that slot can have no record; empty when it can.
std::string_view Objection(const devCfgInfo* cardSlot) {
  if (cardSlot == nullptr) return "Found node with no configuration information: ";
  if (cardSlot->GetCfgStatus() != "CONFIGURED" || cardSlot->GetConnStatus() == "EMPTY") {
    return "Found node for an empty receptacle or unconfigured card: ";
  }
  return "";
}

}  // namespace

void daqKDT::SetIOBrdFields() {
  ioBoard = GetIOBrdEntry(expander);
  if (ioBoard != nullptr) return;
  const devCfgInfo* point = cfg.FindSysBoard(expander, slot);
  ioBoard = CreateBoard<imcPCIBrdEntry>(tkUtils::ConvIOBrd(expander, slot),
                                        point != nullptr ? point->GetType() : "HPCI");
}

void daqKDT::SetQIBrdFields() {
  qiBoard = GetQIBrdEntry(expander);
  if (qiBoard != nullptr) return;
  qiBoard = CreateBoard<imcQIBrdEntry>(tkUtils::ConvQIBrd(expander, slot), "QPCI");
}

void daqKDT::ProcessIOBrd() {
  if (qciBoards.contains(expander)) {
    SetQIBrdFields();
    ProcessFunctions(*qiBoard);
  } else {
    SetIOBrdFields();
    ProcessFunctions(*ioBoard);
  }
}

// The first function below the leaf becomes the card, and the others add their classes and types.
template <class Board>
void daqKDT::ProcessFunctions(Board& board) {
  const std::string cardId = tkUtils::ConvIOCard(expander, slot, pciHalf, pciLeaf);
  auto* card = tables->Find<imcPCICardEntry>(cardId);  // from an earlier leaf of the same id

  while (AdvanceWithinLeaf()) {
    const std::optional<int> code = IntProperty("class-code");
    if (!code) continue;
    const tkClassCode classCode(*code);
    if (classCode.IsBridgeDevice()) continue;

    if (card == nullptr) {
      card = AddCardTo(board, cardId);
      if (card == nullptr) continue;
    } else {
      card->appendUniqueValue(imcPCICardEntry::DEVICE_CLASS, classCode.GetClassStr());
      if (const auto type = TextProperty("device_type")) {
        card->appendUniqueValue(imcPCICardEntry::DEVICE_TYPE, *type);
      }
    }
    SetEnetAddr(cardId);
  }
}

bool daqKDT::AdvanceWithinLeaf() {
  const auto next = std::next(curNode);
  if (next == devList.end() || !tkText::Contains((*next)->GetPhysicalPath(), leafPath)) {
    return false;
  }
  curNode = next;
  curItem = *next;
  return true;
}

template <class Board>
imcPCICardEntry* daqKDT::AddCardTo(Board& board, const std::string& cardId) {
  const int cardSlot = tkUtils::CardSlot(pciHalf, pciLeaf);
  const devCfgInfo* point = cfg.FindIOCard(expander, slot, cardSlot);
  if (const std::string_view objection = Objection(point); !objection.empty()) {
    elog.warn(tkText::Concat({objection, cardId}));
    elog.warn("Skipping this device tree node");
    return nullptr;
  }
  imcPCICardEntry* card = InsertIOCard(cardId);
  card->SetPdistr(tkUtils::MakePdistr(pciHalf, pciLeaf));
  SetState(*card, imcPCICardEntry::BOARD_STATE, point);
  imcEntryBase::SetLink(&board, card);
  board.appendValue(Board::IO_CARDS, cardId);
  CheckPVMap(expander, cardSlot, card, qciBoards.contains(expander));
  return card;
}

void daqKDT::SetEnetAddr(const std::string& cardId) {
  const std::vector<int> octets = kdtIntsOf(devTree->GetPvals(curItem, "local-mac-address"));
  ether_addr address{};
  if (octets.size() != std::size(address.ether_addr_octet)) return;
  std::ranges::transform(octets, address.ether_addr_octet,
                         [](int octet) { return static_cast<std::uint8_t>(octet); });
  const std::string text = ether_ntoa(&address);
  cardXRef[text] = devNetworkXRef(text, cardId);
}

// Link 0 is on the first card and link 2 on the second; link 1 makes the first a double one. The
// physical view shows only one of the two cards.
void daqKDT::ProcessQIBrd() {
  SetQIBrdFields();
  const devQCIInfo* first = qciLinks.FindByPort(portId, 0);
  const bool firstIsDouble = qciLinks.FindByPort(portId, 1) != nullptr;
  const devQCIInfo* second = qciLinks.FindByPort(portId, 2);

  int count = 0;
  if (first != nullptr) {
    AddParoliCard(*first, kFirstParoli, firstIsDouble, /*shown=*/second == nullptr);
    ++count;
  }
  if (second != nullptr) {
    AddParoliCard(*second, kSecondParoli, /*isDouble=*/false, /*shown=*/true);
    ++count;
  }
  AddQCIEntry(count);
}

void daqKDT::AddParoliCard(const devQCIInfo& link, int cardNumber, bool isDouble, bool shown) {
  const std::string id = tkUtils::ConvParoliCard(expander, cardNumber);
  if (tables->Find<imcParoliCardEntry>(id) != nullptr) return;

  auto& card = tables->Add<imcParoliCardEntry>(id);
  card.Fill({{imcParoliCardEntry::TYPE, isDouble ? "DOUBLE" : "SINGLE"},
             {imcParoliCardEntry::LINK_NUMBER, std::to_string(link.GetPortNumber())},
             {imcParoliCardEntry::LINK_VALIDITY, link.GetValidity()},
             {imcParoliCardEntry::LINK_STATUS, link.GetStatus()},
             {imcParoliCardEntry::REMOTE_LINK_NUMBER, std::to_string(link.GetRmtPortNum())},
             {imcParoliCardEntry::REMOTE_PORTID, std::to_string(link.GetRmtPortId())},
             {imcParoliCardEntry::REMOTE_CLUSTER_MEMBERS, link.GetClusterMbr()}});
  if (shown) card.SetPdistr(tkUtils::MakePdistr_paroli(cardNumber));
  qiBoard->appendValue(imcQIBrdEntry::IO_CARDS, id);
  imcEntryBase::SetLink(qiBoard, &card);
}

// Nothing links to a chip's record, so a second chip of the expander may replace it.
void daqKDT::AddQCIEntry(int paroliCount) {
  auto& chip = tables->Add<imcQCIEntry>(tkUtils::ConvQCI(expander));
  if (const auto name = TextProperty("name")) chip.putValue(imcQCIEntry::NAME, *name);
  if (const auto compatible = TextProperty("compatible")) {
    chip.putValue(imcQCIEntry::COMPATIBLE, *compatible);
  }
  chip.putValue(imcQCIEntry::NUMBER_OF_PAROLIS, std::to_string(paroliCount));
}
