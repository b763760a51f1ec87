/*
 * Chooses the prefix of a card's node name from the record itself, so the card id and the type
 * must be stored first.
 */
#include "imc/imcEntries.h"

#include "tk/tkText.h"

std::string imcPCICardEntry::MkNodeName() const {
  for (const std::string_view voltage : {"C3V", "C5V"}) {
    if (tkText::Contains(Index(), voltage)) return NodeName(voltage);
  }
  return NodeName("PCI");
}

std::string imcParoliCardEntry::MkNodeName() const {
  // An empty type also gives "PARS".
  return NodeName(getValue(TYPE) == "DOUBLE" ? "PARD" : "PARS");
}
