/*
 * Gives the device-tree builders their lookups and running totals. The property readers work on
 * curItem and the board finders on tables, so the walk must set both, and devTree, before it calls
 * them. Memory totals build up over the whole walk, by expander and for the domain, while the card
 * map remembers earlier cards so that a later one can settle which of a pair is shown.
 */
#include "daq/daqKDTUtils.h"

#include <array>

#include "tk/tkUtils.h"

namespace {

constexpr int kCpusOnCpuMemBoard = 4;
constexpr int kFirstDualCpuAgent = 8;

// Each card slot's partner.
constexpr std::array kPartnerOnPCIBoard{2, 3, 0, 1};
constexpr std::array kPartnerOnQIBoard{1, 0, 0, 0};

}  // namespace

daqKDTUtils::daqKDTUtils() {
  cfg.Search();
  dimmErrs.UpdateErrList();
}

std::uint64_t daqKDTUtils::convAddr(int high, int low) {
  // Each word goes through an unsigned 32-bit type first. Otherwise a low word of -1 would be
  // sign-extended and overwrite the high word; with a high word of 1 the result is 0x1FFFFFFFF.
  return std::uint64_t{static_cast<std::uint32_t>(high)} << 32 | static_cast<std::uint32_t>(low);
}

std::optional<daqKDTUtils::CpuPlace> daqKDTUtils::PlaceOfCpu(int cpuAgent) {
  if (cpuAgent < kCpusOnCpuMemBoard) return CpuPlace{kCpuMemSlot, cpuAgent};
  if (cpuAgent == kFirstDualCpuAgent || cpuAgent == kFirstDualCpuAgent + 1) {
    return CpuPlace{kIOSlot, cpuAgent - kFirstDualCpuAgent};
  }
  return std::nullopt;
}

std::optional<int> daqKDTUtils::IntProperty(std::string_view name) const {
  // The flag tells a missing property from one whose value is 0.
  bool found = false;
  const int value = devTree->GetIntPval(curItem, name, found);
  return found ? std::optional(value) : std::nullopt;
}

std::optional<std::string> daqKDTUtils::TextProperty(std::string_view name) const {
  bool found = false;
  std::string value = devTree->GetStringPval(curItem, name, found);
  return found ? std::optional(std::move(value)) : std::nullopt;
}

imcCPUMemBrdEntry* daqKDTUtils::GetCPUMemEntry(int exp) const {
  return tables->Find<imcCPUMemBrdEntry>(tkUtils::ConvCPUBrd(exp, kCpuMemSlot));
}

imcPCIBrdEntry* daqKDTUtils::GetIOBrdEntry(int exp) const {
  return tables->Find<imcPCIBrdEntry>(tkUtils::ConvIOBrd(exp, kIOSlot));
}

imcDualCPUBrdEntry* daqKDTUtils::GetDualCPUEntry(int exp) const {
  return tables->Find<imcDualCPUBrdEntry>(tkUtils::ConvDCPUBrd(exp, kIOSlot));
}

imcQIBrdEntry* daqKDTUtils::GetQIBrdEntry(int exp) const {
  return tables->Find<imcQIBrdEntry>(tkUtils::ConvQIBrd(exp, kIOSlot));
}

void daqKDTUtils::LinkToSystemEntry(imcEntryBase* record) {
  // The system record is looked up once and kept, which holds as long as the object stays with one
  // table set.
  if (systemEntry == nullptr) systemEntry = tables->SystemEntry();
  imcEntryBase::SetLink(systemEntry, record);
}

std::string daqKDTUtils::UpdateMemSize(int megabytes) {
  // The first use of an expander creates its total at 0. Two controllers of 1024 MB on one board
  // give "1024" and then "2048"; one without memory changes nothing and gets the total so far.
  std::int64_t& boardTotal = boardMemMB[expander];
  if (megabytes > 0) {
    boardTotal += megabytes;
    systemMemMB += megabytes;
    tables->putSystemField(imcSystemEntry::MEMORY_SIZE, std::to_string(systemMemMB));
  }
  return std::to_string(boardTotal);
}

void daqKDTUtils::CheckPVMap(int exp, int cardSlot, imcEntryBase* card, bool onQIBoard) {
  const auto& partners = onQIBoard ? kPartnerOnQIBoard : kPartnerOnPCIBoard;
  // A negative slot turns into a huge index, so the one comparison below rejects both ends.
  const auto index = static_cast<std::size_t>(cardSlot);
  if (index >= partners.size()) return;

  const int partnerSlot = partners[index];
  // On a PCI board slots 0 and 2 are partners. Whichever arrives second finds the other in the
  // map, and the card in slot 0 loses its position either way.
  if (const auto partner = pvMap.find({exp, partnerSlot}); partner != pvMap.end()) {
    (cardSlot < partnerSlot ? card : partner->second)->SetPdistr(imcNull);
  }
  pvMap[{exp, cardSlot}] = card;
}
