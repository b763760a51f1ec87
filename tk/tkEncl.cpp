#include "tk/tkEncl.h"

#include <fcntl.h>

#include <array>
#include <optional>
#include <utility>

#include "tk/tkFile.h"
#include "tk/tkLineReader.h"
#include "tk/tkLoadOrder.h"
#include "tk/tkText.h"

[[gnu::init_priority(tkLoadOrder::kEnclosures)]] std::vector<tkEnclItem> tkEncl::encList;
[[gnu::init_priority(tkLoadOrder::kEnclosures)]] tkWordFinder tkEncl::ports;

namespace {

constexpr std::string_view tkEncl_fname = "/tmp/tallymod_enclosures.txt";
constexpr std::size_t kLongestLine = 199;

// Four lines: the name, then the world-wide names of the node, port A and port B. "0" means none.
std::optional<tkEnclItem> ReadEnclosure(tkLineReader& lines) {
  std::array<std::string, 4> fields;
  for (std::string& field : fields) {
    const auto line = lines.Next();
    if (!line) return std::nullopt;
    if (const std::string_view text = tkText::Before(*line, '\n'); text != "0") field = text;
  }
  return tkEnclItem(fields[0], fields[1], fields[2], fields[3]);
}

}  // namespace

bool tkEncl::Status() { return static_cast<bool>(tkFile::OpenRegular(tkEncl_fname, O_RDONLY)); }

void tkEncl::CheckEnclosures() {
  if (Status()) getListFromFile();
}

void tkEncl::getListFromFile() {
  if (tkDescriptor file = tkFile::OpenRegular(tkEncl_fname, O_RDONLY)) {
    tkLineReader lines(std::move(file), kLongestLine);
    encList.clear();
    ports = {};
    while (auto enclosure = ReadEnclosure(lines)) {
      const tkEnclItem& listed = encList.emplace_back(std::move(*enclosure));
      ports.Add(listed.GetPortAWWN(), encList.size() - 1);
      ports.Add(listed.GetPortBWWN(), encList.size() - 1);
    }
  }
  tkFile::Remove(tkEncl_fname);
}

tkEnclItem tkEncl::FindByPortWWN(std::string_view wwn) const {
  const std::optional<std::size_t> position = ports.LowestIn(wwn);
  return position ? encList[*position] : tkEnclItem();
}

void tkEncl::PrintEnclosureList() {
  CheckEnclosures();
  for (const tkEnclItem& enclosure : encList) enclosure.Dump();
}
