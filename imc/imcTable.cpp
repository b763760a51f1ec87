#include "imc/imcTable.h"

#include <algorithm>
#include <utility>

void imcTable::put(std::unique_ptr<imcEntryBase> record) {
  std::unique_ptr<imcEntryBase>& slot = entryMap[record->GetSortKey()];
  slot = std::move(record);
}

imcEntryBase* imcTable::get(std::string_view index) const {
  const auto entry = entryMap.find(imcEntryBase::get_sort_key_1(index));
  return entry != entryMap.end() ? entry->second.get() : nullptr;
}

void imcTable::PrepTable() {
  int number = 0;
  for (const auto& [key, record] : entryMap) record->SetEntryNo(++number);
}

bool imcTable::operator==(const imcTable& other) const {
  return std::ranges::equal(entryMap, other.entryMap, [](const auto& mine, const auto& theirs) {
    return mine.first == theirs.first && *mine.second == *theirs.second;
  });
}
