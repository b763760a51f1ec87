// The hierarchy print: each record with its depth, its table key and its fields.

#include <ostream>

#include "imc/imcTables.h"

namespace {

constexpr std::size_t kLineWidth = 70;
constexpr std::size_t kPunctuation = 3;  // of name="value"
constexpr std::size_t kUsualRecordSize = 512;

// A line is broken only between fields, however long they are.
void PrintRecord(const imcEntryBase& record, int level, std::ostream& os) {
  std::string text;
  text.reserve(kUsualRecordSize);
  text.append(std::to_string(level)).append(" ").append(record.Key());
  std::size_t lineStart = 0;
  for (int field = 0; field < record.GetFieldCount(); ++field) {
    const std::string_view name = record.GetFieldName(field);
    const std::string& value = record.get(field);
    text += ' ';
    if (text.size() - lineStart + name.size() + value.size() + kPunctuation > kLineWidth) {
      text += "\\\n\t";
      lineStart = text.size() - 1;
    }
    text.append(name).append("=\"").append(value) += '"';
  }
  os << (text += '\n');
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
