#pragma once

#include <concepts>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "imc/imcEntries.h"
#include "imc/imcSystemEntry.h"
#include "imc/imcTable.h"

// One inventory: the fifteen tables, which own all its records. A new set holds the system record.
class imcTables {
 public:
  enum imcTableType {
    TT_PROC,
    TT_CPU,
    TT_DIMM,
    TT_DISK,
    TT_MCPU,
    TT_MEMBANK,
    TT_MEMCTRL,
    TT_NETWORK,
    TT_HPCI,
    TT_PCI,
    TT_TAPE,
    TT_QPCI,
    TT_PAR,
    TT_QCI,
    TT_SYSTEM
  };

  imcTables();

  // Files a record in the table of its kind. When there is no such table the result is false and
  // the record stays the caller's.
  template <std::derived_from<imcEntryBase> Entry>
  bool put(std::unique_ptr<Entry>&& record) {
    imcTable* table = getTable(record->Key());
    if (table != nullptr) table->put(std::move(record));
    return table != nullptr;
  }

  // Creates and files a record. It replaces one of the same identity: Find first, if that may be
  // linked.
  template <class Entry>
  Entry& Add(std::string_view identity) {
    auto record = std::make_unique<Entry>();
    Entry& added = *record;
    added.putValue(Entry::kIdentity, identity);
    put(std::move(record));
    return added;
  }

  // Null when there is no such table or record.
  imcTable* getTable(std::string_view tableKey) const;
  imcEntryBase* getEntry(std::string_view tableKey, std::string_view index) const;

  template <class Entry>
  Entry* Find(std::string_view identity) const {
    return dynamic_cast<Entry*>(getEntry(Entry::kind.key, identity));
  }

  imcSystemEntry* SystemEntry() const {
    return Find<imcSystemEntry>(imcSystemEntry::StaticIndex());
  }

  // False when there is no system record to store it in.
  bool putSystemField(imcSystemEntry::keys key, std::string_view value);

  // Numbers every table. The outputs name records by these numbers.
  void PrepTables();

  // One table's Tcl elements (package only) or report blocks; none for an unknown key. Always
  // false.
  bool AppendElements(std::string_view tableKey, Tcl_Interp* interp) const;
  bool AppendElements(std::string_view tableKey, std::string& out) const;

  // The probe server's tree file, and its lines for a record, its subtree and its brothers.
  void DumpTree() const;
  static void DumpEntry(const imcEntryBase* record, FILE* file);

  void FormPrintHier(std::ostream& os) const;

  // The text report: to a stream, to standard output, or into the log file.
  void DumpToStream(std::ostream& os) const;
  void Dump() const;
  void Log() const;

  const char* cvtString(const std::string& text) const { return text.c_str(); }

  bool operator==(const imcTables& other) const;
  bool operator()(const imcTables& other) const { return !(*this == other); }

 private:
  std::map<std::string, std::unique_ptr<imcTable>, std::less<>> tableMap;
};
