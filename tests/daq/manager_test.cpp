// What neither deliverable asks of the manager; the rest is tested through them.

#include "daq/daqMgr.h"
#include "tests/support/descriptions.h"
#include "tests/support/domain_test.h"

namespace {

// Lowered by a test to make setting an environment variable fail.
bool environmentHasRoom = true;

}  // namespace

extern "C" int __real_setenv(const char* name, const char* value, int replace);
// The linker's wrap option sends calls of setenv here and leaves the library's own function
// reachable under the "real" name. Both need C linkage outside the unnamed namespace so that the
// linker finds these exact names.
extern "C" int __wrap_setenv(const char* name, const char* value, int replace) {
  return environmentHasRoom ? __real_setenv(name, value, replace) : -1;
}

namespace {

using Manager = DomainTest;

TEST_F(Manager, ADiagnosticBuildIsPrintedAndNotPublished) {
  domain.Describe("devtree", Tree({Agent("cpu", 0)}));
  daqMgr manager;
  EXPECT_THAT(StdoutOf([&] { EXPECT_EQ(manager.PollAndPrint(), 0); }),
              HasSubstr("orvexSmNodeName: PROC(SB0/P0)\nEntry No: 1\n"));
  std::string blocks;
  // Tables built for printing must stay invisible to readers; only those from TallydPoll are
  // handed out below.
  manager.AppendElements("PROC", blocks);
  EXPECT_EQ(blocks, "");

  EXPECT_EQ(manager.TallydPoll(), 1);
  EXPECT_FALSE(manager.AppendElements("PROC", blocks));
  EXPECT_THAT(blocks, HasSubstr("PROC(SB0/P0)"));
}

TEST_F(Manager, WarnsWhenItCannotSetItsVariable) {
  // The constructor is what sets the variable, so the failure covers just that statement and later
  // tests get a working setenv.
  environmentHasRoom = false;
  const daqMgr manager;
  environmentHasRoom = true;
  EXPECT_THAT(Logged(), ElementsAre("warning: Unable to set environment variable LD_NOAUXFLTR."));
}

}  // namespace
