// The builder of memory records. A controller has four logical banks: 0 and 2 make up physical bank
// 0, and 1 and 3 physical bank 1. A physical bank has four DIMMs.

#include <array>
#include <numeric>

#include "daq/daqKDTUtils.h"
#include "tk/tkText.h"
#include "tk/tkUtils.h"

namespace {

constexpr int kBanks = 2;
constexpr int kDimmsInBank = 4;
constexpr std::size_t kLogicalBanks = 4;
constexpr std::size_t kDimms = 8;

// The first N statuses of a property, in capitals: a text each, or characters ended by a zero.
template <std::size_t N>
std::array<std::string, N> Statuses(kdtPvals values) {
  std::array<std::string, N> statuses;
  auto status = statuses.begin();
  for (const auto& value : values) {
    const auto* character = dynamic_cast<const kdtIntPval*>(value.get());
    if (character != nullptr && character->GetPval() != 0) {
      *status += tkText::ToUpper(static_cast<char>(character->GetPval()));
      continue;
    }
    if (character == nullptr) *status = tkText::ToUpper(kdtTextOf(*value));
    if (++status == statuses.end()) break;
  }
  return statuses;
}

// A bank's address register gives a range, in units of 64 MB, and how many banks share it.
int BankMegabytes(std::uint64_t reg) {
  constexpr int kValidBit = 63;
  constexpr int kRangeShift = 41;
  constexpr int kRangeMask = 0xFFF;
  constexpr int kInterleaveShift = 14;
  constexpr int kInterleaveMask = 0xF;
  constexpr int kUnitMB = 64;

  if (reg >> kValidBit == 0) return 0;
  const int units = static_cast<int>(reg >> kRangeShift & kRangeMask) + 1;
  const int ways = static_cast<int>(~reg >> kInterleaveShift & kInterleaveMask) + 1;
  return kUnitMB * units / ways;
}

// A register is two words. One that is not there in full, as integers, gives no memory.
std::array<int, kLogicalBanks> BankSizes(kdtPvals values) {
  const std::vector<int> words = kdtIntsOf(values);
  std::array<int, kLogicalBanks> sizes{};
  for (std::size_t bank = 0; bank < sizes.size() && 2 * bank + 1 < words.size(); ++bank) {
    sizes[bank] = BankMegabytes(daqKDTUtils::convAddr(words[2 * bank], words[2 * bank + 1]));
  }
  return sizes;
}

}  // namespace

struct daqKDTUtils::ControllerReport {
  // A physical bank's DIMMs are half the size of the first of its logical banks that passed POST.
  std::string DimmSize(std::size_t bank) const {
    for (const std::size_t logical : {bank, bank + kBanks}) {
      if (bankStatus[logical] == "OKAY") return std::to_string(bankMB[logical] / 2);
    }
    return std::string(daqKDTUtils_unknownstr);
  }

  std::array<std::string, kLogicalBanks> bankStatus;
  std::array<std::string, kDimms> dimmStatus;
  std::array<int, kLogicalBanks> bankMB;
};

void daqKDTUtils::InsertMemoryCtrlr() {
  lastMemCtrlr = &tables->Add<imcMemoryCtrlrEntry>(tkUtils::ConvMem(expander, slot, agent));
  SetState(*lastMemCtrlr, imcMemoryCtrlrEntry::STATE, cfg.FindMemory(expander, slot));

  const ControllerReport report{
      .bankStatus = Statuses<kLogicalBanks>(devTree->GetPvals(curItem, "bank-status")),
      .dimmStatus = Statuses<kDimms>(devTree->GetPvals(curItem, "dimm-status")),
      .bankMB = BankSizes(devTree->GetPvals(curItem, "logical-bank-ma-regs"))};
  cpuMemBoard->putValue(imcCPUMemBrdEntry::MEMORY_SIZE,
                        UpdateMemSize(std::reduce(report.bankMB.begin(), report.bankMB.end())));
  for (int bank = 0; bank < kBanks; ++bank) InsertMemoryBank(bank, report);
}

void daqKDTUtils::InsertMemoryBank(int bank, const ControllerReport& report) {
  const auto first = static_cast<std::size_t>(bank);
  const std::size_t second = first + kBanks;
  auto& record = tables->Add<imcMemoryBankEntry>(tkUtils::ConvMem(expander, slot, agent, bank));
  record.Fill({{imcMemoryBankEntry::LB0_POST_STATUS, report.bankStatus[first]},
               {imcMemoryBankEntry::LB1_POST_STATUS, report.bankStatus[second]},
               {imcMemoryBankEntry::MEMORY_SIZE,
                std::to_string(report.bankMB[first] + report.bankMB[second])},
               {imcMemoryBankEntry::CPU_ID, tkUtils::ConvCPU(expander, slot, agent)}});
  lastMemCtrlr->appendValue(imcMemoryCtrlrEntry::MEMORY_BANKS, record.Index());
  cpuMemBoard->appendValue(imcCPUMemBrdEntry::MEMORY_BANKS, record.Index());
  imcEntryBase::SetLink(lastMemCtrlr, &record);

  const std::string dimmSize = report.DimmSize(first);
  std::size_t nextStatus = first * kDimmsInBank;
  for (int number = 0; number < kDimmsInBank; ++number) {
    const std::string id = tkUtils::ConvMem(expander, slot, agent, bank, number);
    auto& dimm = tables->Add<imcDIMMEntry>(id);
    dimm.Fill({{imcDIMMEntry::TYPE, dimmSize},
               {imcDIMMEntry::STATE, report.dimmStatus[nextStatus++]},
               {imcDIMMEntry::MEMORY_ERROR, std::to_string(dimmErrs.ErrCount(id))}});
    dimm.SetPdistr(tkUtils::MakePdistr(agent, bank, number));
    dimm.SetPVParent(pvParentBoard);
    record.appendValue(imcMemoryBankEntry::DIMM_LIST, id);
    imcEntryBase::SetLink(&record, &dimm);
  }
}
