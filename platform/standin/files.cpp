#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/standin/source.h"

namespace platform {
namespace {

// Here and not beside Root(), so that the link library's copy of that does not repeat the line.
[[gnu::constructor(standin::kFirst + 1)]] void CheckRoot() {
  struct stat status {};
  if (!standin::Described()) return;
  if (stat(standin::Root().c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    standin::Complain(standin::Root(), "TALLYMOD_ROOT is not a directory");
  }
}

struct CloseListing {
  void operator()(DIR* listing) const { closedir(listing); }
};

}  // namespace

std::string Resolve(std::string_view path) {
  return path.starts_with('/') ? standin::Root() + std::string(path) : std::string(path);
}

std::vector<std::string> ListWorkingDirectory(NameFilter wanted) {
  standin::BeginRound();
  std::vector<std::string> names;
  const std::unique_ptr<DIR, CloseListing> listing(opendir("."));
  if (!listing) return names;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && wanted(name)) names.emplace_back(name);
  }
  // Sorted, so that the order does not depend on where the domain's folder is stored.
  if (standin::Described()) std::ranges::sort(names);
  return names;
}

}  // namespace platform
