/*
 * Splits disk names and link targets into the parts by which a disk is looked up elsewhere. The
 * work is on text alone and touches no device. SliceOf doubles as the test of a name's form:
 * ParseDevName takes the numbers only if it finds a slice.
 */
#include "dev/devDiskInfo.h"

#include "dev/devFiles.h"
#include "tk/tkDump.h"
#include "tk/tkText.h"

namespace {

constexpr int kNoLetter = -1;

// The number after the first occurrence of the letter.
int NumberAfter(char letter, std::string_view name) {
  const std::size_t position = name.find(letter);
  if (position == std::string_view::npos) return kNoLetter;
  // For 't' in "c1t12d0s2" the rest is "12d0s2", which gives 12.
  return tkText::LeadingNumber(name.substr(position + 1));
}

}  // namespace

devDiskInfo::devDiskInfo(std::string_view name, std::string_view path) : devPath(path) {
  // Goes through the setter so that the short name and the numbers are derived at once.
  SetDevName(name);
}

void devDiskInfo::SetDevName(std::string_view name) {
  devName = name;
  ParseDevName(devName);
}

int devDiskInfo::SliceOf(std::string_view name) {
  const bool wellFormed = tkText::Contains(name, "c") && tkText::Contains(name, "d");
  return wellFormed ? NumberAfter('s', name) : kNoLetter;
}

void devDiskInfo::ParseDevName(std::string_view name) {
  // Set before the form is checked, so it does not depend on a slice number being found.
  shortName = tkText::Before(name, 's');
  const int sliceNumber = SliceOf(name);
  // The four numbers are left as they were, which is -1 in a new record.
  if (sliceNumber == kNoLetter) return;
  controller = NumberAfter('c', name);
  // A disk without a target, such as "c0d0s2", gets -1 here and 0, 0 and 2 for the others.
  target = NumberAfter('t', name);
  unit = NumberAfter('d', name);
  slice = sliceNumber;
}

void devDiskInfo::SetDevLink(std::string_view link) {
  constexpr std::string_view kToDevices = "../../devices";
  const std::string copy(link);  // since `link` may be one of the two fields
  // Thirteen characters are skipped for the path_to_inst name, which starts below /devices,
  // whereas FromRoot drops only the five of "../.." and keeps "/devices".
  const std::size_t skipped = tkText::Contains(copy, kToDevices) ? kToDevices.size() : 0;
  // This assignment would overwrite the text behind `link` if the caller had passed GetDevLink(),
  // and the next line still needs it.
  devLink = devFiles::FromRoot(copy);
  ptiName = tkText::Before(tkText::From(copy, skipped), ':');
}

void devDiskInfo::Dump() const {
  tkDump("********** devDiskInfo **********",
         {{"Device Name:   ", devName},    {"Short Name:    ", shortName},
          {"Path Name:     ", devPath},    {"Device Link:   ", devLink},
          {"Encl Name:     ", enclName},   {"Node WWN:      ", nodeWWN},
          {"Port A WWN:    ", portAWWN},   {"Port B WWN:    ", portBWWN},
          {"Pti Name:      ", ptiName},    {"Device Inst:   ", instNum},
          {"Driver Name:   ", driverName}, {"Symbolic Name: ", symName},
          {"Type Name:     ", typeName},   {"Media Name:    ", mediaName},
          {"Block Size:    ", blockSize},  {"Block Count:   ", blockCount},
          {"Blocks Avail:  ", blockAvail}, {"File Count:    ", fileCount},
          {"File Avail:    ", fileAvail},  {"Hard Err Cnt:  ", hardErrCnt},
          {"Soft Err Cnt:  ", softErrCnt}, {"Trans Err Cnt: ", transErrCnt},
          {"Status:        ", status},     {"", ""},
          {"Controller:    ", controller}, {"Target:        ", target},
          {"Unit:          ", unit},       {"Slice:         ", slice}},
         33);
}
