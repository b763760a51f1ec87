#pragma once

#include <string_view>
#include <vector>

#include "tk/tkEnclItem.h"
#include "tk/tkWordFinder.h"

// The disk enclosures that another program hands over in /tmp/tallymod_enclosures.txt. A file is
// read once and deleted; its list is shared by all objects and lasts until the next file.
class tkEncl {
 public:
  // Whether a file is waiting. A link, pipe or folder of that name is none.
  static bool Status();

  // Consumes the file if one is waiting.
  void CheckEnclosures();
  void getListFromFile();

  // The first enclosure with a port whose name occurs in `wwn`, or an empty item.
  tkEnclItem FindByPortWWN(std::string_view wwn) const;

  void PrintEnclosureList();

 private:
  static std::vector<tkEnclItem> encList;
  static tkWordFinder ports;  // each with the position of its enclosure in the list
};
