/*
 * Checks what the log stream hands to ddlPrint, how it creates and extends its file, and which
 * files it refuses to write to. The replaced geteuid can report a different user, which makes a
 * file of the test's own look like somebody else's.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/domain_test.h"
#include "tk/tkLog.h"

namespace {

bool actingAsAnotherUser = false;

}  // namespace

// The linker routes the layers' geteuid calls here; giving a file away would need root.
extern "C" uid_t __wrap_geteuid() { return getuid() + (actingAsAnotherUser ? 1 : 0); }

namespace {

class Log : public DomainTest {
 protected:
  static bool TryToLog() {
    tkLog log;
    // The flush forces the text out, so a refused file shows in the stream's state.
    log << "text" << std::flush;
    return log.good();
  }

  const std::string name = "/tmp/agentlog." + std::to_string(getpid());
};

TEST_F(Log, PackageFormHandsMessagesToTheAgentOnly) {
  tkLog log;
  log.info("");
  log.warn("careful");
  log.err("two lines\n");
  log.flush();

  EXPECT_THAT(Logged(), ElementsAre("info: ", "warning: careful", "error: two lines\n"));
  // Read throws on a missing file, so this also shows that the file was created, though nothing
  // was written to it.
  EXPECT_EQ(domain.Read(name), "");
}

TEST_F(Log, CreatesItsFileByTheUmaskAndThenAppends) {
  // A umask of 0002 takes write permission from others only, giving the 0664 expected below.
  const mode_t usual = umask(0002);
  EXPECT_TRUE(TryToLog());
  umask(usual);
  {
    tkLog log;
    log.SetHdrText("head");
    log << SEVR << WARN << INFO << HDR << LHDR;
  }

  EXPECT_EQ(std::filesystem::status(domain.Path(name)).permissions(), std::filesystem::perms{0664});
  EXPECT_THAT(domain.Read(name),
              testing::MatchesRegex("textSEVR WARN INFO head... ... .. ..:..:.. .... head"));
}

// Link targets are relative to /tmp, so "../victim" is the domain's /victim. Following the
// dangling link would create /created, which is checked at the end.
TEST_F(Log, RefusesWhatOthersMayHavePlanted) {
  domain.Write("/victim", "precious");
  const std::pair<const char*, std::function<void()>> traps[] = {
      {"link", [&] { domain.Link(name, "../victim"); }},
      {"dangling link", [&] { domain.Link(name, "../created"); }},
      {"second name", [&] { create_hard_link(domain.Path("/victim"), domain.Path(name)); }},
      {"pipe", [&] { domain.MakePipe(name); }},
      {"folder", [&] { domain.MakeFolder(name); }},
  };
  for (const auto& [what, plant] : traps) {
    plant();
    EXPECT_FALSE(TryToLog()) << what;
    domain.Remove(name);
  }
  EXPECT_EQ(domain.Read("/victim"), "precious");
  EXPECT_FALSE(domain.Exists("/created"));

  domain.Write(name, "theirs");
  actingAsAnotherUser = true;
  EXPECT_FALSE(TryToLog());
  actingAsAnotherUser = false;
  EXPECT_EQ(domain.Read(name), "theirs");
}

}  // namespace
