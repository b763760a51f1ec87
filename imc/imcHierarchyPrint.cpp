// The hierarchy print: each record with its depth, its table key and its fields.

#include <ostream>

#include "imc/imcTables.h"
#include "tk/tkText.h"

namespace {

constexpr std::size_t kLineWidth = 70;

// A line is broken only between fields, however long they are.
void PrintRecord(const imcEntryBase& record, int level, std::ostream& os) {
  std::string line = tkText::Join(" ", {std::to_string(level), record.Key()});
  for (int field = 0; field < record.GetFieldCount(); ++field) {
    const std::string item =
        tkText::Concat({record.GetFieldName(field), "=\"", record.get(field), "\""});
    line += ' ';
    if (line.size() + item.size() > kLineWidth) {
      os << line << "\\\n";
      line = '\t';
    }
    line += item;
  }
  os << line << '\n';
}

}  // namespace

void imcEntryBase::FormPrint(const imcEntryBase* node, int level, std::ostream& os) {
  // A loop, because a chain of brothers can be longer than the stack is deep.
  for (; node != nullptr; node = node->GetBrother()) {
    PrintRecord(*node, level, os);
    FormPrint(node->GetChild(), level + 1, os);
  }
}

void imcEntryBase::FormPrintHier(std::ostream& os) const {
  os << "\n#--------------------------------------\n";
  FormPrint(this, 0, os);
  os.flush();
}

void imcTables::FormPrintHier(std::ostream& os) const {
  if (const imcEntryBase* system = SystemEntry()) system->FormPrintHier(os);
}
