#include "tk/tkEnclItem.h"

#include "tk/tkDump.h"

void tkEnclItem::Dump() const {
  tkDump("************* tkEnclItem *************",
         {{"Node WWN:       ", nodeWWN},
          {"Port A WWN:     ", portAWWN},
          {"Port B WWN:     ", portBWWN},
          {"Enclosure Name: ", enclosureName}},
         38);
}
