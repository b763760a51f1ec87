// The Tcl package: three commands over the one manager of the process. None of them ever fails.

#include <tcl.h>

#include <exception>
#include <string_view>

#include "daq/daqMgr.h"
#include "tk/tkLoadOrder.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

constexpr const char* PKGNAME = "tallymod";
constexpr const char* PKGVERSION = "1.0";

[[gnu::init_priority(tkLoadOrder::kManager)]] daqMgr daq;

void Report(std::string_view task, std::string_view reason) noexcept {
  try {
    elog.err(tkText::Concat({"Unable to ", task, ": ", reason}));
  } catch (...) {
    // There is no memory even for the message.
  }
}

// An exception that unwound through the interpreter would end the agent.
bool Attempt(std::string_view task, const auto& action) noexcept {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Report(task, failure.what());
  } catch (...) {
    Report(task, "unknown exception");
  }
  return false;
}

int Answer(Tcl_Interp* interp, const char* result) {
  Tcl_AppendResult(interp, result, nullptr);
  return TCL_OK;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

int tallymod_RefreshModel(ClientData, Tcl_Interp* interp, int /*argc*/, const char* /*argv*/[]) {
  bool rebuilt = false;
  Attempt("refresh the model", [&] { rebuilt = daq.Poll() != 0; });
  return Answer(interp, rebuilt ? "1" : "0");
}

int tallymod_GetValue(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
  Tcl_ResetResult(interp);
  if (argc == 2 && !Attempt("list a table", [&] { daq.AppendElements(argv[1], interp); })) {
    Tcl_ResetResult(interp);  // half a table would pass for the whole
  }
  return TCL_OK;
}

int tallymod_DR_Refresh(ClientData, Tcl_Interp* interp, int /*argc*/, const char* /*argv*/[]) {
  Attempt("log a DR operation", [] { daq.ForcePoll(); });
  return Answer(interp, "1");
}

int Tallymod_Init(Tcl_Interp* interp) {
  if (const int code = Tcl_PkgProvide(interp, PKGNAME, PKGVERSION); code != TCL_OK) return code;
  Tcl_CreateCommand(interp, "tallymod_refreshmodel", tallymod_RefreshModel, nullptr, nullptr);
  Tcl_CreateCommand(interp, "tallymod_getvalue", tallymod_GetValue, nullptr, nullptr);
  Tcl_CreateCommand(interp, "tallymod_dr_refresh", tallymod_DR_Refresh, nullptr, nullptr);
  return TCL_OK;
}

}  // extern "C"
#pragma GCC visibility pop
