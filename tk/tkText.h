#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Text helpers. None depends on the locale, which belongs to the process that loads the package.
namespace tkText {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string ToUpper(std::string_view text);

constexpr bool Contains(std::string_view text, std::string_view wanted) {
  return text.find(wanted) != std::string_view::npos;
}

// The text up to its first `stop`, or all of it.
constexpr std::string_view Before(std::string_view text, char stop) {
  return text.substr(0, text.find(stop));
}

// The text from `position` on; empty when that is past its end, as a failed find is.
constexpr std::string_view From(std::string_view text, std::size_t position) {
  return position < text.size() ? text.substr(position) : std::string_view();
}

// The text of a fixed-size field, which need not be terminated.
inline std::string_view OfField(std::span<const char> field) {
  return {field.data(), strnlen(field.data(), field.size())};
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> texts);
inline std::string Concat(std::initializer_list<std::string_view> texts) { return Join("", texts); }

std::string PadLeft(std::string_view text, std::size_t width);

std::string_view LeadingDigits(std::string_view text);

// The value of the digits that the text begins with: 0 when there are none, and the largest int
// when it would be larger.
int LeadingNumber(std::string_view text, int base = 10);

// What becomes of a number that does not fit an int.
enum class Overflow { kClamp, kNoNumber };

// Takes a label and the number after it off the front of the text. As with scanf, white space and a
// sign may stand before the digits.
std::optional<int> TakeLabelledNumber(std::string_view& text, std::string_view label,
                                      Overflow overflow);

// Reads "SB3/P1" with the labels "SB" and "/P" as 3 and 1. From the first mismatch on, the numbers
// are -1.
template <std::size_t N>
std::array<int, N> ScanNumbers(std::string_view text, const std::string_view (&labels)[N],
                               Overflow overflow = Overflow::kClamp) {
  std::array<int, N> numbers{};
  numbers.fill(-1);
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> number = TakeLabelledNumber(text, labels[i], overflow);
    if (!number) break;
    numbers[i] = *number;
  }
  return numbers;
}

// Local time in the 24-character form "Tue Dec 21 14:00:00 2004"; none when the year does not fit.
std::optional<std::string> Time(std::time_t when);
std::string Now();

}  // namespace tkText
