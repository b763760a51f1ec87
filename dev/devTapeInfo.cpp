/*
 * Builds a drive's record from its name and path, keeps the unit in step with the name, and prints
 * the result.
 */
#include "dev/devTapeInfo.h"

#include "dev/devFiles.h"
#include "tk/tkDump.h"
#include "tk/tkText.h"

// The name goes through SetDevName so that the unit is set as well: "12" gives unit 12.
devTapeInfo::devTapeInfo(std::string_view name, std::string_view path) : devPath(path) {
  SetDevName(name);
}

void devTapeInfo::SetDevName(std::string_view name) {
  devName = name;
  ParseUnit(devName);
}

void devTapeInfo::ParseUnit(std::string_view name) { unit = tkText::LeadingNumber(name); }

// A link such as "../../devices/x" is kept as "/devices/x".
void devTapeInfo::SetDevLink(std::string_view link) { devLink = devFiles::FromRoot(link); }

void devTapeInfo::Dump() const {
  tkDump("********** devTapeInfo **********",
         {{"Device Name:   ", devName},
          {"Path Name:     ", devPath},
          {"Device Link:   ", devLink},
          {"Type Name:     ", typeName},
          {"Tape Name:     ", tapeName},
          {"Status:        ", status},
          {"Error Count:   ", errorCount},
          {"Unit:          ", unit},
          {"Exists:        ", exists ? 1 : 0}},
         33);
}
