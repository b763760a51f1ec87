// The builders of processor and PCI card records.

#include <array>
#include <charconv>
#include <initializer_list>
#include <memory>

#include "daq/daqKDTUtils.h"
#include "tk/tkClassCode.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"
#include "tk/tkUtils.h"

namespace {

// The leading blanks are part of the published texts.
constexpr std::size_t kFigureWidth = 6;

// The cast to unsigned keeps a frequency above 2^31 - 1 Hz from counting as negative, and the
// 64-bit constant keeps the added half from overflowing. 1,199,999,999 Hz plus 500,000 divides
// down to 1200.
std::string Megahertz(int hertz) {
  constexpr std::uint64_t kMillion = 1'000'000;
  const std::uint64_t rounded = (static_cast<std::uint32_t>(hertz) + kMillion / 2) / kMillion;
  return tkText::PadLeft(std::to_string(rounded), kFigureWidth);
}

// In single precision, with two decimals; to_chars, because printf would follow the agent's locale.
std::string Kilobytes(int bytes) {
  // Sixteen characters hold even the longest result an int can give, -2097152.00, which has
  // eleven, so the error code of to_chars needs no look. 65536 bytes give 64.00.
  std::array<char, 16> text{};
  char* end = std::to_chars(text.begin(), text.end(), static_cast<float>(bytes) / 1024,
                            std::chars_format::fixed, 2)
                  .ptr;
  return tkText::PadLeft({text.begin(), end}, kFigureWidth);
}

// Stores the first value of each of those properties that has one, an integer in decimal.
template <class Entry>
void CopyProperties(
    const kdtDevTree& tree, const kdtItem* node, Entry& record,
    std::initializer_list<std::pair<std::string_view, typename Entry::keys>> properties) {
  for (const auto& [name, field] : properties) {
    const kdtPvals values = tree.GetPvals(node, name);
    // A property without values leaves its field untouched, and the test also keeps front() off an
    // empty range.
    if (!values.empty()) record.putValue(field, kdtTextOf(*values.front()));
  }
}

}  // namespace

// The record is filled before the tables get it, because its id comes out of the node's own port
// id. Without that property it is filed with no id, status, attachment state or position, and no
// snapshot is taken.
void daqKDTUtils::InsertCpu() {
  auto cpu = std::make_unique<imcCPUEntry>();
  CopyProperties(*devTree, curItem, *cpu,
                 {{"portid", imcCPUEntry::CPU_NUMBER},
                  {"implementation#", imcCPUEntry::MODULE_REVISION},
                  {"name", imcCPUEntry::MODULE_TYPE},
                  {"manufacturer#", imcCPUEntry::MANUFACTURER},
                  {"sparc-version", imcCPUEntry::SPARC_VERSION}});
  if (const auto hertz = IntProperty("clock-frequency")) {
    cpu->putValue(imcCPUEntry::CLOCK_FREQUENCY, Megahertz(*hertz));
  }
  for (const auto& [name, field] : {std::pair("icache-size", imcCPUEntry::INST_CACHE_SIZE),
                                    std::pair("dcache-size", imcCPUEntry::DATA_CACHE_SIZE),
                                    std::pair("ecache-size", imcCPUEntry::EXT_CACHE_SIZE)}) {
    if (const auto bytes = IntProperty(name)) cpu->putValue(field, Kilobytes(*bytes));
  }
  if (const auto cpuPortId = IntProperty("portid")) IdentifyCpu(*cpu, *cpuPortId);

  // The plain pointer must be taken before the move, which leaves cpu null.
  lastCpu = cpu.get();
  tables->put(std::move(cpu));
}

// Splits the port id into expander and agent, and turns the agent into slot and number: agent 9
// becomes slot 1, number 1. An agent with no known place, such as 12, is logged and keeps its own
// number in slot 0, so the record still gets an id.
void daqKDTUtils::IdentifyCpu(imcCPUEntry& cpu, int cpuPortId) {
  int cpuExpander = 0;
  int cpuAgent = 0;
  tkUtils::ConvPortId(cpuPortId, cpuExpander, cpuAgent);
  const std::optional<CpuPlace> known = PlaceOfCpu(cpuAgent);
  if (!known) elog.warn("Unexpected Portid for a CPU");
  const auto [cpuSlot, number] = known.value_or(CpuPlace{kCpuMemSlot, cpuAgent});

  const std::string status = tkUtils::CPUStatus(cpuPortId);
  cpu.Fill({{imcCPUEntry::CPU_ID, tkUtils::ConvCPU(cpuExpander, cpuSlot, number)},
            {imcCPUEntry::STATUS, status}});
  cpu.SetPdistr(tkUtils::MakePdistr(number));
  SetState(cpu, imcCPUEntry::DR_STATE, cfg.FindCPU(cpuExpander, cpuSlot, number));
  // The snapshot takes the very status stored in the record, read once above, so that daqMgr's
  // quick test compares against what was published.
  if (quickTestItems != nullptr) quickTestItems->emplace_back(cpuPortId, status);
}

// The id comes from the caller, so the card can be filed first and filled in place. The tables
// keep the record; the pointer is there for the caller to link it.
imcPCICardEntry* daqKDTUtils::InsertIOCard(const std::string& cardId) {
  auto& card = tables->Add<imcPCICardEntry>(cardId);
  CopyProperties(*devTree, curItem, card,
                 {{"device_type", imcPCICardEntry::DEVICE_TYPE},
                  {"name", imcPCICardEntry::NAME},
                  {"manufacturer", imcPCICardEntry::MANUFACTURER},
                  {"model", imcPCICardEntry::MODEL},
                  {"version", imcPCICardEntry::VERSION},
                  {"revision-id", imcPCICardEntry::REVISION_ID},
                  {"vendor-id", imcPCICardEntry::VENDOR_ID}});
  if (const auto code = IntProperty("class-code")) {
    card.putValue(imcPCICardEntry::DEVICE_CLASS, tkClassCode(*code).GetClassStr());
  }
  return &card;
}
