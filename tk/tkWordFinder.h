#pragma once

#include <bitset>
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Finds which of many numbered words occur in a text, without trying each of them.
class tkWordFinder {
 public:
  // A word keeps the number that it was first given. The empty word occurs nowhere.
  void Add(std::string_view word, std::size_t number);

  // The lowest number of any word that occurs anywhere in the text.
  std::optional<std::size_t> LowestIn(std::string_view text) const;

 private:
  std::map<std::string, std::size_t, std::less<>> numbers;
  std::set<std::size_t> lengths;
  std::bitset<UCHAR_MAX + 1> initials;
};
