// The package in shells of its own, found through its index.

#include "tests/support/deliverable_test.h"

namespace {

class Shell : public DeliverableTest {
 protected:
  Shell() { domain.CopyFrom(kExample); }

  void ExpectExampleScriptRuns(const std::string& shell) const {
    const auto [status, out, err] = Run(shell + R"( "$SOURCE/examples/disks.tcl")");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out,
              "DISK             CARD       ENCLOSURE  STATUS   ERRORS (hard/soft/transport)\n"
              "c0t0d0           IO0/C3V0              OK       0/0/0\n"
              "c1t0d0, c2t0d0   IO0/C3V0   array A    OK       0/3/1\n");
    EXPECT_EQ(err, "info: Rebuilding configuration information.\n");
  }
};

TEST_F(Shell, AgentshFindsThePackage) { ExpectExampleScriptRuns(R"("$BUILD/bin/agentsh")"); }

#ifndef __SANITIZE_ADDRESS__  // a sanitized library loads only into a sanitized program
TEST_F(Shell, AStockTclshLoadsItOnceGivenADdlPrint) {
  ExpectExampleScriptRuns(R"(cp "$BUILD/tests/libpreloaded_agent.so" . &&
      LD_PRELOAD=./libpreloaded_agent.so TCLLIBPATH="{$BUILD/lib}" tclsh8.6)");
}
#endif

TEST_F(Shell, AnInstalledCopyRunsWhereverItIsMoved) {
  // A copy of agentsh, because the one in the build folder would find the package beside it.
  ASSERT_EQ(Run('"' + std::string(CMAKE) + R"(" --install "$BUILD" --prefix "$PWD/prefix" &&
      mv prefix moved && mkdir shell && cp "$BUILD/bin/agentsh" shell)")
                .status,
            0);
  ExpectExampleScriptRuns("TCLLIBPATH=moved/lib shell/agentsh");
  EXPECT_THAT(Run("moved/bin/tallyd").out, HasSubstr("link_status=\"LINK UP\""));
  EXPECT_THAT(Lines(Run("ldd moved/bin/tallyd moved/lib/tallymod/*.so | grep libtallymod").out),
              ElementsAre(HasSubstr("moved/"), HasSubstr("moved/")));
}

TEST_F(Shell, ThePackageExportsItsEntryPointsAndNothingElse) {
  EXPECT_THAT(
      Lines(Run(R"(nm --dynamic --defined-only --just-symbols "$BUILD/lib/pkgtallymod.so")").out),
      testing::UnorderedElementsAre("Tallymod_Init", "tallymod_DR_Refresh", "tallymod_GetValue",
                                    "tallymod_RefreshModel"));
}

}  // namespace
