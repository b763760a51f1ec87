#include "tk/tkTaperr.h"

#include "tk/tkLoadOrder.h"
#include "tk/tkText.h"

namespace {

constexpr std::string_view tkTaperr_syslog_file = "/var/adm/messages";
constexpr int kHighestInstance = 128;

}  // namespace

[[gnu::init_priority(tkLoadOrder::kTapeErrors)]] tkErrState<int> tkTaperrRule::state(
    "tape", tkTaperr_syslog_file);

std::optional<int> tkTaperrRule::Match(std::string_view line) {
  const std::string_view mention = tkText::From(line, line.find(kClue));
  if (!tkText::Contains(mention, ")")) return std::nullopt;
  const auto [instance] = tkText::ScanNumbers(mention, {kClue}, tkText::Overflow::kNoNumber);
  if (instance < 0 || instance > kHighestInstance) return std::nullopt;
  return instance;
}
