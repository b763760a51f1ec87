#include "tk/tkPathToInst.h"

#include <map>
#include <string_view>
#include <utility>

#include "tk/tkDump.h"
#include "tk/tkFile.h"
#include "tk/tkLineReader.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

constexpr std::size_t kLongestLine = 1023;

// A line reads `"path" 15 "driver"`. The separators are skipped by count, whatever they are.
tkPathToInstInfo ParseLine(std::string_view line) {
  line.remove_prefix(1);
  const std::string_view path = tkText::Before(line, '"');
  line = tkText::From(line, path.size() + 2);
  const std::string_view instance = tkText::LeadingDigits(line);
  line = tkText::From(line, instance.size() + 2);
  return {.physName = std::string(path),
          .instNum = tkText::LeadingNumber(instance),
          .drvName = std::string(tkText::Before(line, '"'))};
}

}  // namespace

void tkPathToInstInfo::Dump() const {
  tkDump("************ tkPathToInstInfo ************",
         {{"Physical Name:       ", physName},
          {"Instance Number:     ", instNum},
          {"Driver Binding Name: ", drvName}},
         42);
}

tkPathToInst::tkPathToInst() {
  tkDescriptor file = tkFile::OpenToRead("/etc/path_to_inst");
  if (!file) {
    elog.warn("Unable to access path_to_inst file");
    return;
  }
  tkLineReader lines(std::move(file), kLongestLine);
  while (const auto line = lines.Next()) {
    if (!line->starts_with('"')) continue;
    tkPathToInstInfo entry = ParseLine(*line);
    tkPathToInstInfo& stored = ptiMap[entry.physName];
    stored = std::move(entry);
  }
}

int tkPathToInst::GetInst(const std::string& path) const {
  const auto entry = ptiMap.find(path);
  return entry != ptiMap.end() ? entry->second.instNum : -1;
}

std::string tkPathToInst::GetDrv(const std::string& path) const {
  const auto entry = ptiMap.find(path);
  return entry != ptiMap.end() ? entry->second.drvName : "";
}

void tkPathToInst::Dump() const {
  for (const auto& [path, entry] : std::map(ptiMap.begin(), ptiMap.end())) entry.Dump();
}
