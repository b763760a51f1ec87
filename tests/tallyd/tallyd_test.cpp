/*
 * Runs the built tallyd through the shell and checks its exit status, both outputs and the files
 * it leaves. A test first fills the domain, or leaves it bare, then runs the tool. Whole prints
 * are compared after passing through AtEpoch, since they carry the time of the run.
 */
#include "tests/support/deliverable_test.h"

namespace {

using namespace std::string_literals;

constexpr const char* kUsage = "Command line: tallyd\n              tallyd -f path\n";

class Tallyd : public DeliverableTest {
 protected:
  // The arguments reach the shell unquoted, so they can carry redirections such as "2>&-" as well
  // as options.
  Outcome Tool(const std::string& arguments = "") const {
    return Run(R"("$BUILD/bin/tallyd" )" + arguments);
  }

  // The log's name ends in a process id, hence the pattern. Without a log, cat complains on
  // standard error and the result is empty.
  std::string Log() const { return Run("cat tmp/agentlog.*").out; }
};

// WEST5 is five hours behind UTC, which turns 11:33:20 into 06:33:20 in the last check.
TEST_F(Tallyd, PrintsTheExampleAndTouchesOnlyItsLogAndTheEnclosureFile) {
  domain.CopyFrom(kExample);
  domain.Write("/tmp/Telvane_DISABLETAPEMON", "");
  const auto [status, out, err] = Tool();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(AtEpoch(out), ReadFile(SOURCE_DIR "/tests/tallyd/example-print.txt"));
  EXPECT_EQ(err + Log(), "");
  // The whole folder is matched, so any other file left in it fails the test.
  EXPECT_THAT(domain.List("/tmp"), ElementsAre("Telvane_DISABLETAPEMON", HasSubstr("agentlog.")));
  EXPECT_THAT(domain.List("/var/opt/ORVXtelvx/cfg"), ElementsAre(".gitkeep"));

  // Times are local: the example's SB0 last changed at 11:33:20 UTC.
  EXPECT_THAT(Run(R"(TZ=WEST5 "$BUILD/bin/tallyd")").out, HasSubstr("Tue Nov  9 06:33:20 2004"));
}

TEST_F(Tallyd, PrintsIntoAFileInPlaceOfWhatItHeld) {
  domain.CopyFrom(kReference);
  // If the file were not truncated, filler beyond the end of the print would remain and spoil the
  // comparison.
  domain.Write("/print", std::string(100000, 'x'));
  const auto [status, out, err] = Run(R"(TALLYMOD_ROOT=. "$BUILD/bin/tallyd" -f print)");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(AtEpoch(domain.Read("/print")), Expected("tallyd.txt"));
}

// A newly opened file takes the lowest free descriptor. With standard error closed, the print file
// could become descriptor 2 and receive the complaint about the broken host.json, so each print
// must equal the one made with everything open.
TEST_F(Tallyd, NoDiagnosticLandsInTheFileWhicheverDescriptorsAreClosed) {
  domain.Describe("host", "{");
  const Outcome usual = Tool();
  ASSERT_THAT(usual.err, HasSubstr("host.json"));
  for (const std::string closed : {"2>&-", "<&- 2>&-", ">&- 2>&-", "<&- >&- 2>&-", "<&- >&-"}) {
    EXPECT_EQ(Tool("-f print " + closed).status, 0) << closed;
    EXPECT_EQ(AtEpoch(domain.Read("/print")), AtEpoch(usual.out)) << closed;
  }
}

TEST_F(Tallyd, WithEverySourceMissingPrintsTheSystemAloneAndLogsWhy) {
  const auto [status, out, err] = Tool();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err, "");
  EXPECT_EQ(AtEpoch(out),
            "\n#--------------------------------------\n"
            "0 system machine=\"\" platform=\"Corvane\" hostname=\"\" serial_number=\"\" \\\n"
            "\tos=\"\" os_version=\"\" architecture=\"\" \\\n"
            "\ttimestamp=\"Thu Jan  1 00:00:00 1970\" disk_count=\"0\" memory_size=\"--\" \\\n"
            "\tcpu_count=\"0\" tape_count=\"0\" change_count=\"0\"\n");
  // The messages are matched in order, so this also fixes the sequence in which they are logged.
  EXPECT_THAT(Lines(Log()),
              ElementsAre("SEVR Error while processing cfgadm data: Library error",
                          "WARN Could not open syslog file to collect DIMM errors",
                          "WARN Unable to initialize a kernel device tree", "WARN di_init() failed",
                          "WARN Unable to access path_to_inst file", "WARN kstat_open failed.",
                          "WARN Unable to collect disk error information.",
                          "WARN Could not open syslog file to collect tape errors",
                          "WARN Unable to build network interface table"));
}

TEST_F(Tallyd, BuildsNothingForACommandLineThatItCannotFollow) {
  const std::pair<const char*, const char*> cases[] = {
      {"-f", ""},
      {"-F print", ""},
      {"-f print more", ""},
      {"--help", ""},
      {"-f absent/print", "Unable to open log file.\nFile: absent/print\n"},
      {"-f ''", "Unable to open log file.\nFile: \n"}};
  for (const auto& [arguments, complaint] : cases) {
    const auto [status, out, err] = Tool(arguments);
    EXPECT_EQ(status, 1) << arguments;
    EXPECT_EQ(out, std::string(complaint) + kUsage);
    EXPECT_EQ(err, "");
  }
  EXPECT_EQ(Log(), "");
  // Only the folder made by the domain itself may exist, which shows that even "-f print more"
  // created no file.
  EXPECT_THAT(domain.List("/"), ElementsAre("tmp"));
}

// The shell ignores XFSZ, and the tool inherits that, so a write beyond the limit returns an error
// instead of killing the process. The last case closes standard output altogether.
TEST_F(Tallyd, APrintThatCannotBeWrittenIsAFailure) {
  domain.CopyFrom(kExample);
  const std::pair<const char*, const char*> cases[] = {
      {"-f print", "print"}, {">print", "standard output"}, {">&-", "standard output"}};
  for (const auto& [arguments, destination] : cases) {
    // A limit on the size of files stands in for a full disk.
    const auto [status, out, err] =
        Run(R"(trap '' XFSZ; ulimit -f 1; "$BUILD/bin/tallyd" )"s + arguments);
    EXPECT_EQ(status, 1) << arguments;
    EXPECT_EQ(err, "tallyd: could not write the inventory to "s + destination + '\n');
  }
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer alone maps more than this
TEST_F(Tallyd, PrintsTheExampleInLittleMemory) {
  for (const std::string limit : {"-v 16000", "-d 4000"}) {
    // Copying does not overwrite existing files but throws, so the second pass needs an empty
    // root.
    domain.Remove("/");
    domain.CopyFrom(kExample);
    // The limits are in kilobytes. The && makes a limit that cannot be set show up as a failed
    // status.
    const auto [status, out, err] = Run("ulimit " + limit + R"( && "$BUILD/bin/tallyd")");
    EXPECT_EQ(status, 0) << limit << ": " << err;
    EXPECT_EQ(AtEpoch(out), ReadFile(SOURCE_DIR "/tests/tallyd/example-print.txt")) << limit;
  }
}
#endif

TEST_F(Tallyd, ARootThatIsNoDirectoryGetsOneLine) {
  const auto [status, out, err] = Run(R"(TALLYMOD_ROOT=absent "$BUILD/bin/tallyd")");
  EXPECT_EQ(status, 0);
  // Exactly one line is accepted, however many files are then looked up under the absent root.
  EXPECT_THAT(Lines(err), ElementsAre(HasSubstr("absent: TALLYMOD_ROOT is not a directory")));
  EXPECT_THAT(out, HasSubstr("cpu_count=\"0\""));
}

TEST_F(Tallyd, HasNoTclInIt) {
  const Outcome imports = Run(R"(readelf --dynamic --dyn-syms --wide "$BUILD/bin/tallyd")");
  // Finding the project's library first proves that readelf printed something; the check below
  // would also pass on empty text.
  EXPECT_THAT(imports.out, HasSubstr("libtallymod.so"));
  EXPECT_THAT(imports.out, testing::Not(testing::ContainsRegex("libtcl|Tcl_|ddlPrint")));
}

}  // namespace
