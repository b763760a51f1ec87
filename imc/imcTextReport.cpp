// The text report: a diagnostic listing of every table, linked into the hierarchy or not.

#include <iostream>

#include "imc/imcTables.h"
#include "tk/tkLog.h"

namespace {

struct Section {
  std::string_view tableKey;
  std::string_view title;
};

constexpr Section kSections[] = {
    {imcSystemEntry::StaticIndex(), "SYSTEM ENTRY"},
    {imcCPUMemBrdEntry::TableKey(), "CPU/MEMORY BOARD TABLE"},
    {imcPCIBrdEntry::TableKey(), "PCI I/O BOARD TABLE"},
    {imcPCICardEntry::TableKey(), "PCI I/O CARDS TABLE"},
    {imcDualCPUBrdEntry::TableKey(), "DUAL CPU TABLE"},
    {imcQIBrdEntry::TableKey(), "QUILLON INTERFACE BOARD TABLE"},
    {imcParoliCardEntry::TableKey(), "PAROLI CARDS TABLE"},
    {imcCPUEntry::TableKey(), "CPU TABLE"},
    {imcMemoryCtrlrEntry::TableKey(), "MEMORY CONTROLLER TABLE"},
    {imcMemoryBankEntry::TableKey(), "MEMORY BANK TABLE"},
    {imcDIMMEntry::TableKey(), "DIMM TABLE"},
    {imcDiskEntry::TableKey(), "DISK TABLE"},
    {imcTapeEntry::TableKey(), "TAPE TABLE"},
    {imcNetworkEntry::TableKey(), "NETWORK TABLE"},
    {imcQCIEntry::TableKey(), "QCI TABLE"},
};

}  // namespace

bool imcEntryBase::AppendElements(std::string& out) const {
  out += "orvexSmTreeProp: " + GetTreeProp();
  out += "\norvexSmNodeName: " + MkNodeName();
  out += "\nEntry No: " + GetEntryNoString();
  out += "\nSort key: " + sortKey;
  out += "\nEntry Data: ";
  for (const auto& [index, text] : fields) out += text + ' ';
  out += "\n\n";
  return false;
}

bool imcTable::AppendElements(std::string& out) const {
  for (const auto& [key, record] : entryMap) record->AppendElements(out);
  return false;
}

bool imcTables::AppendElements(std::string_view tableKey, std::string& out) const {
  if (const imcTable* table = getTable(tableKey)) table->AppendElements(out);
  return false;
}

void imcTables::DumpToStream(std::ostream& os) const {
  for (const auto& [tableKey, title] : kSections) {
    std::string blocks;
    AppendElements(tableKey, blocks);
    os << title << "\n--------------------------------------------\n\n";
    os << blocks << '\n' << std::endl;
  }
}

void imcTables::Dump() const { DumpToStream(std::cout); }

void imcTables::Log() const { DumpToStream(elog); }
