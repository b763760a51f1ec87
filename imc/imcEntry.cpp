/*
 * Prints a record as a titled table, one row for each field in field order, with labels chosen by
 * its kind.
 */
#include "imc/imcEntry.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "tk/tkDump.h"
#include "tk/tkText.h"

void imcKind::Dump(const imcEntryBase& record) const {
  std::vector<tkDumpRow> rows;
  for (int field = 0; field < record.GetFieldCount(); ++field) {
    // Unused places in labels have field -1, which no field number equals, so they are not found.
    const Label* own = std::ranges::find(labels, field, &Label::field);
    std::string label =
        tkText::ToUpper(own != std::end(labels) ? own->text : record.GetFieldName(field)) + ':';
    // Taking the larger size means a label is padded but not cut.
    label.resize(std::max(label.size(), labelWidth), ' ');
    rows.emplace_back(label, record.get(field));
  }
  tkDump(tkText::Concat({"********** ", className, " **********"}), rows, 39);
  std::cout << std::endl;
}
