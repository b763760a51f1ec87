#include "tk/tkText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <utility>

namespace tkText {
namespace {

// Takes the leading digits off the text and gives their value; beyond 32 bits, just some value that
// no int holds.
std::int64_t TakeDigits(std::string_view& text, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  text = {end, text.end()};
  return error == std::errc::result_out_of_range ? UINT32_MAX : value;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Clamp(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> texts) {
  std::size_t length = 0;
  for (const std::string_view text : texts) length += text.size() + separator.size();
  std::string joined;
  joined.reserve(length);
  std::string_view gap;
  for (const std::string_view text : texts) {
    joined.append(std::exchange(gap, separator)).append(text);
  }
  return joined;
}

std::string PadLeft(std::string_view text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ').append(text);
}

std::string_view LeadingDigits(std::string_view text) {
  return {text.begin(), std::ranges::find_if_not(text, IsDigit)};
}

int LeadingNumber(std::string_view text, int base) { return Clamp(TakeDigits(text, base)); }

std::optional<int> TakeLabelledNumber(std::string_view& text, std::string_view label,
                                      Overflow overflow) {
  const auto [unmatched, rest] = std::ranges::mismatch(label, text);
  if (unmatched != label.end()) return std::nullopt;
  text = {std::ranges::find_if_not(rest, text.end(), IsSpace), text.end()};
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  const std::int64_t value = (negative ? -1 : 1) * TakeDigits(text, 10);
  if (overflow == Overflow::kNoNumber && !std::in_range<int>(value)) return std::nullopt;
  return Clamp(value);
}

std::optional<std::string> Time(std::time_t when) {
  std::tm local{};
  std::array<char, 26> text{};
  if (localtime_r(&when, &local) == nullptr || asctime_r(&local, text.data()) == nullptr) {
    return std::nullopt;
  }
  return std::string(Before(text.data(), '\n'));
}

std::string Now() {
  tzset();  // every build begins here, so the other times in it need not look for a changed zone
  return Time(std::time(nullptr)).value_or("");
}

}  // namespace tkText
