#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "imc/imcEntryBase.h"

// The records of one kind, in sort-key order.
class imcTable {
 public:
  // Files the record under the sort key it has now. A record already under that key is destroyed,
  // so nothing may still link to it.
  void put(std::unique_ptr<imcEntryBase> record);

  // The record whose sort key is that of `index`, or null.
  imcEntryBase* get(std::string_view index) const;

  // Numbers the records from 1.
  void PrepTable();

  // Every record's Tcl elements (package only) or report block. Always false.
  bool AppendElements(Tcl_Interp* interp) const;
  bool AppendElements(std::string& out) const;

  const char* cvtString(const std::string& text) const { return text.c_str(); }

  bool operator==(const imcTable& other) const;
  bool operator()(const imcTable& other) const { return !(*this == other); }

 private:
  std::map<std::string, std::unique_ptr<imcEntryBase>> entryMap;  // owns the records
};
