// The Tcl element lists. Only the package links this file.

#include <tcl.h>

#include "imc/imcTables.h"

bool imcEntryBase::AppendElements(Tcl_Interp* interp) const {
  const auto element = [&](const std::string& text) { Tcl_AppendElement(interp, cvtString(text)); };
  element(GetTreeProp());
  element(MkNodeName());
  element(GetEntryNoString());
  element(sortKey);
  for (const auto& [index, text] : fields) element(text);
  return false;
}

bool imcTable::AppendElements(Tcl_Interp* interp) const {
  for (const auto& [key, record] : entryMap) record->AppendElements(interp);
  return false;
}

bool imcTables::AppendElements(std::string_view tableKey, Tcl_Interp* interp) const {
  if (const imcTable* table = getTable(tableKey)) table->AppendElements(interp);
  return false;
}
