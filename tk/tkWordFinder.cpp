#include "tk/tkWordFinder.h"

void tkWordFinder::Add(std::string_view word, std::size_t number) {
  if (word.empty()) return;
  numbers.emplace(word, number);
  lengths.insert(word.size());
  initials.set(static_cast<unsigned char>(word.front()));
}

std::optional<std::size_t> tkWordFinder::LowestIn(std::string_view text) const {
  std::optional<std::size_t> lowest;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (!initials[static_cast<unsigned char>(text.front())]) continue;
    for (const std::size_t length : lengths) {
      if (length > text.size()) break;
      const auto word = numbers.find(text.substr(0, length));
      if (word != numbers.end() && (!lowest || word->second < *lowest)) lowest = word->second;
    }
  }
  return lowest;
}
