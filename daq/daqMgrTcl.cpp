// The manager's one Tcl operation. Only the package links this file.

#include "daq/daqMgr.h"

bool daqMgr::AppendElements(std::string_view tableKey, Tcl_Interp* interp) const {
  return currentTables->AppendElements(tableKey, interp);
}
