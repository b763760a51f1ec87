#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "imc/imcTables.h"

// A record's fields joined by "|", or "(none)".
inline std::string FieldsOf(const imcEntryBase* record) {
  if (record == nullptr) return "(none)";
  std::string text = record->get(0);
  for (int field = 1; field < record->GetFieldCount(); ++field) text += '|' + record->get(field);
  return text;
}

// The node names of the records directly under a record.
inline std::vector<std::string> ChildrenOf(const imcEntryBase* parent) {
  std::vector<std::string> names;
  for (const auto* child = parent->GetChild(); child != nullptr; child = child->GetBrother()) {
    names.push_back(child->MkNodeName());
  }
  return names;
}

inline imcEntryBase* SystemOf(const imcTables& tables) {
  return tables.getEntry("system", "system");
}
