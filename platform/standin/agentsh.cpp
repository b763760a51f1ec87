// agentsh stands in for the management agent: a Tcl shell that has ddlPrint and finds the package.

#include <tcl.h>

namespace {

int Initialise(Tcl_Interp* interp) {
  if (Tcl_Init(interp) != TCL_OK) return TCL_ERROR;
  return Tcl_Eval(interp, "lappend auto_path [file dirname [info nameofexecutable]]/../lib");
}

}  // namespace

int main(int argc, char* argv[]) { Tcl_Main(argc, argv, Initialise); }
