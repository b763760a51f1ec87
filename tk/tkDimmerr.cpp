#include "tk/tkDimmerr.h"

#include "tk/tkLoadOrder.h"
#include "tk/tkText.h"
#include "tk/tkUtils.h"

namespace {

constexpr std::string_view tkDimmerr_syslog_file = "/var/adm/messages";

}  // namespace

[[gnu::init_priority(tkLoadOrder::kDimmErrors)]] tkErrState<std::string> tkDimmerrRule::state(
    "DIMM", tkDimmerr_syslog_file);

std::optional<std::string> tkDimmerrRule::Match(std::string_view line) {
  if (!tkText::Contains(line, kClue)) return std::nullopt;
  const std::string_view location = tkText::Before(tkText::From(line, line.find("SB")), ' ');
  const auto [board, cpu, bank, dimm] =
      tkText::ScanNumbers(location, {"SB", "/P", "/B", "/D"}, tkText::Overflow::kNoNumber);
  if (board < 0 || cpu < 0 || bank < 0 || dimm < 0) return std::nullopt;
  // Rebuilt from the numbers, so that "SB03" counts under the name that the records carry.
  return tkUtils::ConvMem(board, 0, cpu, bank, dimm);
}
