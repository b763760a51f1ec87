// The tree file, from which the agent's probe server draws its physical and logical views.

#include "imc/imcTables.h"
#include "tk/tkFile.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

constexpr std::string_view kTreeFile = "/var/opt/ORVXtelvx/cfg/QuadrelCorvaneD.tree";

}  // namespace

void imcTables::DumpTree() const {
  if (!tkFile::Rewrite(kTreeFile, [this](FILE* file) { DumpEntry(SystemEntry(), file); })) {
    elog.err("Could not dump tree hierarchy for probe server");
    elog.err("PV/LV GUI will be affected");
  }
}

void imcTables::DumpEntry(const imcEntryBase* record, FILE* file) {
  // A loop, because a chain of brothers can be longer than the stack is deep.
  for (; record != nullptr; record = record->GetBrother()) {
    const std::string line =
        tkText::Concat({record->Key(), ":", record->GetEntryNoString(), ":\"", record->GetSortKey(),
                        "\":", record->GetTreeProp(), "\n"});
    fputs(line.c_str(), file);
    DumpEntry(record->GetChild(), file);
  }
}
