#include "tk/tkText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <utility>

namespace tkText {
namespace {

// The value of the leading digits; beyond 32 bits, just some value that no int holds.
std::int64_t Magnitude(std::string_view text, int base) {
  std::uint32_t value = 0;
  const std::errc error = std::from_chars(text.begin(), text.end(), value, base).ec;
  return error == std::errc::result_out_of_range ? UINT32_MAX : value;
}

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
  for (const std::string_view text : texts)
    joined.append(std::exchange(gap, separator)).append(text);
  return joined;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
  return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::string_view LeadingDigits(std::string_view text) {
  return {text.begin(), std::ranges::find_if_not(text, IsDigit)};
}

int LeadingNumber(std::string_view text, int base) { return Clamp(Magnitude(text, base)); }

std::optional<int> TakeLabelledNumber(std::string_view& text, std::string_view label,
                                      Overflow overflow) {
  if (!text.starts_with(label)) return std::nullopt;
  text = From(text, text.find_first_not_of(" \t\n\v\f\r", label.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  const std::string_view digits = LeadingDigits(text);
  if (digits.empty()) return std::nullopt;
  text.remove_prefix(digits.size());
  const std::int64_t value = (negative ? -1 : 1) * Magnitude(digits, 10);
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
  // Every build begins here, so it sees a changed zone without each time in it costing a file
  // access.
  tzset();
  return Time(std::time(nullptr)).value_or("");
}

}  // namespace tkText
