#include "imc/imcTables.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by imcTableType.
constexpr std::array<std::string_view, imcTables::TT_SYSTEM + 1> kTableKeys = {
    imcCPUEntry::TableKey(),         imcCPUMemBrdEntry::TableKey(),  imcDIMMEntry::TableKey(),
    imcDiskEntry::TableKey(),        imcDualCPUBrdEntry::TableKey(), imcMemoryBankEntry::TableKey(),
    imcMemoryCtrlrEntry::TableKey(), imcNetworkEntry::TableKey(),    imcPCIBrdEntry::TableKey(),
    imcPCICardEntry::TableKey(),     imcTapeEntry::TableKey(),       imcQIBrdEntry::TableKey(),
    imcParoliCardEntry::TableKey(),  imcQCIEntry::TableKey(),        imcSystemEntry::StaticIndex()};

}  // namespace

imcTables::imcTables() {
  for (const std::string_view key : kTableKeys) tableMap.emplace(key, std::make_unique<imcTable>());
  put(std::make_unique<imcSystemEntry>());
}

imcTable* imcTables::getTable(std::string_view tableKey) const {
  const auto table = tableMap.find(tableKey);
  return table != tableMap.end() ? table->second.get() : nullptr;
}

imcEntryBase* imcTables::getEntry(std::string_view tableKey, std::string_view index) const {
  const imcTable* table = getTable(tableKey);
  return table != nullptr ? table->get(index) : nullptr;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes a record that the set owns
bool imcTables::putSystemField(imcSystemEntry::keys key, std::string_view value) {
  imcSystemEntry* system = SystemEntry();
  if (system != nullptr) system->putValue(key, value);
  return system != nullptr;
}

void imcTables::PrepTables() {
  for (const auto& [key, table] : tableMap) table->PrepTable();
}

bool imcTables::operator==(const imcTables& other) const {
  return std::ranges::all_of(
      kTableKeys, [&](std::string_view key) { return *getTable(key) == *other.getTable(key); });
}
