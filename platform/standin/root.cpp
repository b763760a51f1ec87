#include "platform/standin/root.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::standin {
namespace {

std::string RootFromEnvironment() {
  const char* named = secure_getenv("TALLYMOD_ROOT");
  if (named == nullptr || *named == '\0') return {};
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(named, error);
  // A relative root in a deleted working directory names nothing. It must not come to mean the real
  // host, so it becomes a path beneath which every open fails.
  return error ? "/dev/null" : absolute.string();
}

[[gnu::init_priority(kFirst)]] const std::string root = RootFromEnvironment();

}  // namespace

const std::string& Root() { return root; }

}  // namespace platform::standin
