#include "tests/support/deliverable_test.h"

#include <sys/wait.h>

#include <cstdlib>

std::string DeliverableTest::Expected(const std::string& name) {
  return ReadFile(std::filesystem::path(kReference) / "../expected" / name);
}

DeliverableTest::Outcome DeliverableTest::Run(const std::string& command) const {
  setenv("SOURCE", SOURCE_DIR, 1);
  setenv("BUILD", BUILD_DIR, 1);
  const int status =
      std::system(("cd \"$TALLYMOD_ROOT\" && (" + command + ") >../out 2>../err").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, domain.Read("/../out"),
          domain.Read("/../err")};
}

std::string DeliverableTest::AtEpoch(const std::string& print) {
  return Replaced(print, ("timestamp=\"" + std::string(kTimePattern)).c_str(),
                  "timestamp=\"Thu Jan  1 00:00:00 1970");
}
