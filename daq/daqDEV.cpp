#include "daq/daqDEV.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "daq/daqLeaf.h"
#include "dev/devDisk.h"
#include "dev/devNetwork.h"
#include "dev/devTape.h"
#include "tk/tkLog.h"
#include "tk/tkScoped.h"
#include "tk/tkText.h"
#include "tk/tkUtils.h"

namespace {

// For each path, the index of the next one with the same node WWN; 0 where there is none.
std::vector<std::size_t> NextToSameNode(std::span<const devDiskInfo> paths) {
  std::vector<std::size_t> next(paths.size());
  std::map<std::string_view, std::size_t> nearest;
  for (std::size_t i = paths.size(); i-- > 0;) {
    const std::string& node = paths[i].GetNodeWWN();
    if (!node.empty()) next[i] = std::exchange(nearest[node], i);
  }
  return next;
}

}  // namespace

void daqDEV::PollDevInfo(imcTables* tables, std::vector<devQTItem>* snapshots) {
  const tkScopedPointer takingSnapshots(quickTestItems, snapshots);
  PollDevInfo(tables);
}

void daqDEV::PollDevInfo(imcTables* tables) {
  ProcessDisks(tables);
  ProcessTapes(tables);
  ProcessNetworks(tables);
  LinkToCards();
}

template <class Entry>
void daqDEV::AttachToCard(imcTables* tables, Entry& record, const std::string& cardId) {
  record.putValue(Entry::CARD_ID, cardId);
  attachments.push_back({tables->Find<imcPCICardEntry>(cardId), &record});
}

// A card can have thousands of devices. Linked from the greatest sort key down, each goes to the
// head of its card's chain, so that no chain has to be searched.
void daqDEV::LinkToCards() {
  std::ranges::stable_sort(attachments, [](const Attachment& one, const Attachment& other) {
    return one.device->GetSortKey() > other.device->GetSortKey();
  });
  for (const auto& [card, device] : std::exchange(attachments, {})) {
    imcEntryBase::SetLink(card, device);
  }
}

void daqDEV::ProcessDisks(imcTables* tables) {
  devDisk inventory;
  inventory.Search();
  const std::vector<devDiskInfo>& paths = inventory.GetDiskList();
  const std::vector<std::size_t> partnerOf = NextToSameNode(paths);
  std::vector<bool> takenAsPartner(paths.size());
  const devDiskInfo noPath;

  int count = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (takenAsPartner[i]) continue;
    const devDiskInfo& first = paths[i];
    auto* card = tables->Find<imcPCICardEntry>(GetCardId(first.GetDevLink()));
    if (card == nullptr) {
      elog.warn("Cannot process an entry for the disk table");
      elog.warn("Unable to match the disk to an IO Card in this domain");
      elog.warn("Disk Device Name: " + first.GetDevName());
      continue;
    }
    if (tables->Find<imcDiskEntry>(first.GetShortName()) != nullptr) continue;

    const std::size_t partner = partnerOf[i];
    if (partner != 0) takenAsPartner[partner] = true;
    InsertDisk(tables, *card, first, partner != 0 ? paths[partner] : noPath);
    ++count;
  }
  tables->putSystemField(imcSystemEntry::DISK_COUNT, std::to_string(count));
}

void daqDEV::InsertDisk(imcTables* tables, imcPCICardEntry& card, const devDiskInfo& first,
                        const devDiskInfo& second) {
  using std::to_string;
  auto& disk = tables->Add<imcDiskEntry>(first.GetShortName());
  attachments.push_back({&card, &disk});
  disk.Fill({{imcDiskEntry::CARD_ID, card.Index()},
             {imcDiskEntry::PATH, first.GetPtiName()},
             {imcDiskEntry::ENCLOSURE_NAME, first.GetEnclName()},
             {imcDiskEntry::STATUS, first.GetStatus()},
             {imcDiskEntry::BLOCK_SIZE, to_string(first.GetBlockSize())},
             {imcDiskEntry::BLOCK_COUNT, to_string(first.GetBlockCount())},
             {imcDiskEntry::BLOCK_AVAILABLE, to_string(first.GetBlockAvail())},
             {imcDiskEntry::FILE_COUNT, to_string(first.GetFileCount())},
             {imcDiskEntry::FILE_AVAILABLE, to_string(first.GetFileAvail())},
             {imcDiskEntry::HARDWARE_ERROR_COUNT, to_string(first.GetHardErrCnt())},
             {imcDiskEntry::SOFTWARE_ERROR_COUNT, to_string(first.GetSoftErrCnt())},
             {imcDiskEntry::TRANSPORT_ERROR_COUNT, to_string(first.GetTransErrCnt())}});
  if (!second.GetDevName().empty()) {
    disk.appendValue(imcDiskEntry::DEVICE_ID, second.GetShortName());
    disk.appendValue(imcDiskEntry::PATH, second.GetPtiName());
  }
  if (quickTestItems != nullptr) {
    quickTestItems->emplace_back(first.GetDriverName(), first.GetInstNum(), first.GetHardErrCnt(),
                                 first.GetSoftErrCnt(), first.GetTransErrCnt());
  }
}

void daqDEV::ProcessTapes(imcTables* tables) {
  devTape inventory(tapeMonitoring);
  inventory.Search();

  int count = 0;
  std::optional<int> lastUnit;
  for (const devTapeInfo& tape : inventory.GetTapeList()) {
    if (tape.Unit() == lastUnit || tables->Find<imcTapeEntry>(tape.GetDevName()) != nullptr) {
      continue;
    }
    InsertTape(tables, tape);
    ++count;
    lastUnit = tape.Unit();
  }
  tables->putSystemField(imcSystemEntry::TAPE_COUNT, std::to_string(count));
}

void daqDEV::InsertTape(imcTables* tables, const devTapeInfo& tape) {
  auto& record = tables->Add<imcTapeEntry>(tape.GetDevName());
  AttachToCard(tables, record, GetCardId(tape.GetDevLink()));
  record.Fill({{imcTapeEntry::PATH, tkText::Before(tape.GetDevLink(), ':')},
               {imcTapeEntry::DEVICE_NAME, tape.GetTapeName()},
               {imcTapeEntry::STATUS, tape.GetStatus()},
               {imcTapeEntry::TAPE_ERROR_COUNT, tape.GetErrorCountStr()}});
}

void daqDEV::ProcessNetworks(imcTables* tables) {
  devNetwork inventory;
  inventory.Search();
  for (const devNetworkInfo& interface : inventory.GetNetworkList()) {
    const std::string& name = interface.GetIFName();
    if (name == "lo0" || tables->Find<imcNetworkEntry>(name) != nullptr) continue;
    const auto xref = cardXRef.find(interface.GetEthernetAddr());
    InsertNetwork(tables, interface, xref != cardXRef.end() ? xref->second : devNetworkXRef());
  }
}

void daqDEV::InsertNetwork(imcTables* tables, const devNetworkInfo& interface,
                           const devNetworkXRef& xref) {
  auto& record = tables->Add<imcNetworkEntry>(interface.GetIFName());
  if (!xref.GetIOCardId().empty()) AttachToCard(tables, record, xref.GetIOCardId());
  record.Fill({{imcNetworkEntry::HOSTNAME, interface.GetHostName()},
               {imcNetworkEntry::ETHERNET_ADDR, interface.GetEthernetAddr()},
               {imcNetworkEntry::IP_ADDR, interface.GetIPAddr()},
               {imcNetworkEntry::STATUS, interface.GetStatus()},
               {imcNetworkEntry::ERROR_TEXT, interface.GetErrorCode()}});
}

std::string daqDEV::GetCardId(std::string_view devLink) {
  // The first leaf address counts: further on, a world-wide name may hold the same digits.
  const std::size_t atA = devLink.find(daqLeaf::kAddressOfA);
  const std::size_t address = std::min(atA, devLink.find(daqLeaf::kAddressOfB));
  if (address == std::string_view::npos || address == 0) return "";

  // The port id stands between the "@", or else the start, and the comma before the address.
  std::string_view portId = devLink.substr(0, address - 1);
  if (const std::size_t at = portId.rfind('@'); at != std::string_view::npos) {
    portId.remove_prefix(at + 1);
  }
  int expander = 0;
  int agent = 0;
  tkUtils::ConvPortId(tkText::LeadingNumber(portId, 16), expander, agent);
  const std::optional<int> half = daqLeaf::HalfOf(agent);
  return half ? tkUtils::ConvIOCard(expander, 1, *half, address == atA ? "A" : "B") : "";
}
