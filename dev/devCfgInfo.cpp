/*
 * Turns one raw attachment point into text and numbers. The constructor copies the platform's
 * strings, translates its state codes through the name tables, and last of all parses the logical
 * id, which must be stored by then. The shape of the id decides the slot: 0 for a system board, 1
 * for an I/O board, and whatever the id says for a hot-plug slot.
 */
#include "dev/devCfgInfo.h"

#include <span>
#include <string_view>

#include "tk/tkDump.h"
#include "tk/tkText.h"

namespace {

// Indexed by the platform's numbers.
constexpr const char* devCfgInfo_state[] = {"NONE",      "EMPTY",        "DISCONNECTED",
                                            "CONNECTED", "UNCONFIGURED", "CONFIGURED"};
constexpr const char* devCfgInfo_cond[] = {"UNKNOWN", "OK", "FAILING", "FAILED", "UNUSABLE"};

// The cast turns a negative value into a huge index, so one comparison covers both ends. A code
// outside the table gets its first name: condition 7 reads "UNKNOWN". The table must not be empty.
const char* NameOf(int value, std::span<const char* const> names) {
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : names.front();
}

// The number after a label at the start of the text, or -1.
int NumberAfter(std::string_view label, std::string_view text) {
  return tkText::ScanNumbers(text, {label})[0];
}

// The number after the first mention of a component, or -1.
int ComponentNumber(std::string_view component, std::string_view id) {
  // Cutting the id at the component puts the label at the start, where NumberAfter expects it:
  // "SB3::cpu2" becomes "::cpu2" and gives 2.
  return NumberAfter(component, tkText::From(id, id.find(component)));
}

}  // namespace

// A record made from no point reads like one whose three codes are all 0.
devCfgInfo::devCfgInfo()
    : connStatus(devCfgInfo_state[0]), cfgStatus(devCfgInfo_state[0]), state(devCfgInfo_cond[0]) {}

devCfgInfo::devCfgInfo(const cfga_list_data& point)
    : apLogicalId(point.logicalId),
      apPhysicalId(point.physicalId),
      apClass(point.pointClass),
      connStatus(NameOf(point.receptacleState, devCfgInfo_state)),
      cfgStatus(NameOf(point.occupantState, devCfgInfo_state)),
      state(NameOf(point.condition, devCfgInfo_cond)),
      lastChg(point.statusTime != -1 ? point.statusTime : 0),
      type(point.occupantType),
      busyIndicator(point.busy),
      info(point.info) {
  ParseLogicalId();
}

// "SB3::cpu2", "IO4::pci1", or a hot-plug slot's "pcihp0:e5b1slot2".
void devCfgInfo::ParseLogicalId() {
  const std::string_view id = apLogicalId;
  if (tkText::Contains(id, "SB")) {
    expNum = NumberAfter("SB", id);
    slotNum = 0;
    instNum = ComponentNumber("::cpu", id);
  } else if (id.starts_with("IO")) {
    expNum = NumberAfter("IO", id);
    slotNum = 1;
    // An I/O board can hold processors as well as PCI slots, so the label is chosen first.
    // "IO4::pci1" gives 4, 1, 1 and "IO4::cpu0" gives 4, 1, 0.
    instNum = ComponentNumber(tkText::Contains(id, "::cpu") ? "::cpu" : "::pci", id);
  } else {
    // Starting at the colon skips the digit in "pcihp0"; the remaining ":e5b1slot2" gives 5, 1 and
    // 2.
    const auto [exp, slot, inst] =
        tkText::ScanNumbers(tkText::From(id, id.find(':')), {":e", "b", "slot"});
    expNum = exp;
    slotNum = slot;
    instNum = inst;
  }
}

std::string devCfgInfo::GetLastChgStr() const {
  // The constructor stores 0 for the platform's -1, and 0 is not converted. A time that cannot be
  // converted ends in the same word.
  return (lastChg > 0 ? tkText::Time(lastChg) : std::nullopt).value_or("UNKNOWN");
}

void devCfgInfo::Dump() const {
  tkDump("********** devCfgInfo **********",
         {{"Expander:           ", expNum},
          {"Slot:               ", slotNum},
          {"Instance:           ", instNum},
          {"Att Pt Logical id:  ", apLogicalId},
          {"Att Pt Physical id: ", apPhysicalId},
          {"Att Pt Class:       ", apClass},
          {"State:              ", state},
          lastChg != 0 ? tkDumpRow("Last Change:        ", GetLastChgStr())
                       : tkDumpRow("Last Change: ", "N/A"),
          {"Conn Status:        ", connStatus},
          {"Cfg Status:         ", cfgStatus},
          {"Occupant type:      ", type},
          {"Busy indicators:    ", busyIndicator},
          {"Misc Info:          ", info}},
         33);
}
