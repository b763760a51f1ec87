/*
 * Prints one interface record as labelled rows under a heading, passing on fields that were never
 * set as empty text.
 */
#include "dev/devNetworkInfo.h"

#include "tk/tkDump.h"

void devNetworkInfo::Dump() const {
  tkDump("********** devNetworkInfo **********",
         {{"Interface Name:   ", ifName},
          {"Host Name:        ", hostName},
          {"Ethernet Address: ", ethernetAddr},
          {"IP Address:       ", ipAddr},
          {"Status:           ", status},
          {"Error Code:       ", errorCode}},
         36);
}
