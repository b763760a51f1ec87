// The package in this process, which plays the agent: it has the interpreter, takes the messages
// and sets the clock.

#include <dlfcn.h>
#include <tcl.h>

#include <ctime>
#include <stdexcept>
#include <utility>

#include "platform/agent.h"
#include "tests/support/deliverable_test.h"

namespace {

std::time_t now = 0;
std::vector<std::string> messages;
std::string fatalText;  // a message that holds it is answered with an exception

}  // namespace

void ddlPrint(const char* level, const char* message) {
  const std::string line = std::string(level) + ": " + message;
  if (!fatalText.empty() && line.find(fatalText) != std::string::npos) {
    throw std::runtime_error("no room");
  }
  messages.push_back(line);
}

extern "C" [[gnu::visibility("default")]] std::time_t time(std::time_t* timer) noexcept {
  if (timer != nullptr) *timer = now;
  return now;
}

namespace {

using namespace std::string_literals;

constexpr const char* kLibrary = BUILD_DIR "/lib/pkgtallymod.so";
constexpr const char* kTreeFile = "/var/opt/ORVXtelvx/cfg/QuadrelCorvaneD.tree";
constexpr const char* kEnclosureFile = "/tmp/tallymod_enclosures.txt";
constexpr const char* kMarkerFile = "/tmp/Telvane_DISABLETAPEMON";

constexpr const char* kRebuilding = "info: Rebuilding configuration information.\n";
constexpr const char* kNewEnclosures = "warning: QuickTest(): Found new enclosure information.\n";
constexpr const char* kNoMoreTapes = "info: Disabling the Tape Drive Monitoring Feature\n";

class Package : public DeliverableTest {
 protected:
  Package() {
    now = 0;
    messages.clear();
    fatalText.clear();
  }

  ~Package() override { Unload(); }

  int Load(const char* described = kExample, const char* scriptBefore = "") {
    domain.CopyFrom(described);
    library = dlopen(kLibrary, RTLD_NOW);
    if (library == nullptr) throw std::runtime_error(dlerror());
    interp = Tcl_CreateInterp();
    Eval(scriptBefore);
    return reinterpret_cast<Tcl_PackageInitProc*>(dlsym(library, "Tallymod_Init"))(interp);
  }

  void LoadAndRefresh() {
    Load();
    ASSERT_EQ(Refresh(), "1");
    ASSERT_THAT(Logged(), ElementsAre(kRebuilding));
  }

  void Unload() {
    if (library == nullptr) return;
    Tcl_DeleteInterp(interp);
    dlclose(std::exchange(library, nullptr));
  }

  std::string Eval(const std::string& script) {
    EXPECT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << script;
    return Tcl_GetStringResult(interp);
  }

  std::string Refresh() { return Eval("tallymod_refreshmodel"); }
  std::string Table(const std::string& key) {
    return Eval("join [tallymod_getvalue " + key + "] \\t");
  }
  std::string ChangeCount() { return Eval("lindex [tallymod_getvalue system] end"); }
  static std::vector<std::string> Logged() { return std::exchange(messages, {}); }

  void DescribeSoftErrors(const std::string& count) const {
    domain.Describe("kstats", R"([{"module": "sderr", "values": {"Soft Errors": )" + count + "}}]");
  }

  void* library = nullptr;
  Tcl_Interp* interp = nullptr;
};

TEST_F(Package, PublishesAllFifteenTablesAndTheTreeFile) {
  Load(kReference);
  EXPECT_EQ(Refresh(), "1");
  for (const std::string key : {"system", "CPU", "HPCI", "QPCI", "MCPU", "PCI", "PAR", "QCI",
                                "PROC", "MEMCTRL", "MEMBANK", "DIMM", "disk", "tape", "network"}) {
    EXPECT_EQ(Table(key) + '\t', Replaced(Expected("table-" + key + ".tsv"), "\n", "\t")) << key;
  }
  EXPECT_EQ(domain.Read(kTreeFile), Expected("tree.txt"));
  EXPECT_THAT(Logged(), ElementsAre(kRebuilding));
}

TEST_F(Package, BeforeTheFirstRefreshThereIsOnlyTheSystemRecord) {
  EXPECT_EQ(Load(), TCL_OK);
  EXPECT_EQ(Eval("package present tallymod"), "1.0");
  EXPECT_THAT(Table("system"), HasSubstr("\tdom-a\t"));
  EXPECT_EQ(ChangeCount(), "0");
  EXPECT_EQ(Table("disk"), "");
  EXPECT_FALSE(domain.Exists(kTreeFile));
}

TEST_F(Package, WrongArgumentsAreNoError) {
  LoadAndRefresh();
  for (const char* arguments : {"", "Disk", "disk tape"})
    EXPECT_EQ(Table(arguments), "") << arguments;
  EXPECT_EQ(Eval("tallymod_refreshmodel now"), "0");
}

TEST_F(Package, AConflictingVersionLeavesNoCommands) {
  EXPECT_EQ(Load(kExample, "package provide tallymod 2.0"), TCL_ERROR);
  EXPECT_EQ(Eval("info commands tallymod_*"), "");
}

TEST_F(Package, AnIdleRefreshDoesNothingAndAForcedOneRebuildsOnce) {
  LoadAndRefresh();
  domain.Remove(kTreeFile);
  EXPECT_EQ(Refresh(), "0");
  EXPECT_EQ(Eval("tallymod_dr_refresh"), "1");
  EXPECT_EQ(ChangeCount(), "1");
  EXPECT_FALSE(domain.Exists(kTreeFile));

  domain.Write(kEnclosureFile, "");  // which no quick test gets to see
  EXPECT_EQ(Refresh(), "1");
  EXPECT_EQ(Refresh(), "0");
  EXPECT_EQ(ChangeCount(), "2");
  EXPECT_TRUE(domain.Exists(kTreeFile));
  EXPECT_THAT(Logged(), ElementsAre("warning: A DR operation has been detected.\n", kRebuilding));
}

TEST_F(Package, RebuildsAfter1800SecondsEvenBeyond32Bits) {
  constexpr std::time_t kStart = (std::time_t{1} << 31) - 1000;
  now = kStart;
  LoadAndRefresh();
  const std::pair<std::time_t, const char*> steps[] = {
      {1799, "0"}, {1800, "1"}, {3599, "0"}, {-5000, "0"}, {(std::time_t{1} << 32) + 1800, "1"}};
  for (const auto& [elapsed, answer] : steps) {
    now = kStart + elapsed;
    EXPECT_EQ(Refresh(), answer) << elapsed;
  }

  now += 1000;
  EXPECT_EQ(Eval("tallymod_dr_refresh; tallymod_refreshmodel"), "1");
  now += 1799;
  EXPECT_EQ(Refresh(), "0") << "a forced rebuild restarts the interval";
  now += 1;
  EXPECT_EQ(Refresh(), "1");
}

TEST_F(Package, AProcessorChangeEndsTheComparisonButNotTheQuickTest) {
  LoadAndRefresh();
  domain.Describe("processors", R"({"0": 1, "72": 2})");
  DescribeSoftErrors("9");
  domain.Write(kEnclosureFile, "");
  domain.Write(kMarkerFile, "");
  EXPECT_EQ(Refresh(), "1");
  EXPECT_THAT(Logged(), ElementsAre("warning: QuickTest(): Found a processor change.\n",
                                    kNewEnclosures, kNoMoreTapes, kRebuilding));
  EXPECT_EQ(Refresh(), "0");

  domain.Describe("processors", R"({"0": 1, "72": 5})");
  EXPECT_EQ(Refresh(), "1");
  EXPECT_THAT(Table("PROC"), HasSubstr("\tPOWEROFF\t"));
}

TEST_F(Package, ADiskCounterIsAChangeOnlyWhenItChanges) {
  LoadAndRefresh();
  DescribeSoftErrors("4000000000");
  EXPECT_EQ(Refresh(), "1");
  EXPECT_THAT(
      Logged(),
      ElementsAre("warning: QuickTest(): Found a change in the disk error count.\n", kRebuilding));
  EXPECT_THAT(Table("disk"), HasSubstr("\t4000000000\t"));
  EXPECT_EQ(Refresh(), "0");

  for (const char* counters :
       {R"("Hard Errors": 1)", R"("Hard Errors": 1, "Transport Errors": 1)"}) {
    domain.Describe("kstats", R"([{"module": "sderr", "values": {"Soft Errors": 4000000000, )"s +
                                  counters + "}}]");
    EXPECT_EQ(Refresh(), "1") << counters;
  }
  domain.Remove("/platform/kstats.json");
  EXPECT_EQ(Refresh(), "0") << "statistics that cannot be opened show no change";
}

TEST_F(Package, NewEnclosuresAreConsumedByTheRebuildThatTheyCause) {
  LoadAndRefresh();
  domain.Write(kEnclosureFile, "renamed\nnode\n21000000000000a1\n0\n");
  EXPECT_EQ(Refresh(), "1");
  EXPECT_EQ(Refresh(), "0");
  EXPECT_THAT(Logged(), ElementsAre(kNewEnclosures, kRebuilding));
  EXPECT_THAT(Table("disk"), HasSubstr("\tc1t0d0\tIO0/C3V0\trenamed\t"));
}

TEST_F(Package, OnlyARegularMarkerFileStopsTapeMonitoringAndDoesSoForGood) {
  LoadAndRefresh();
  domain.Link(kMarkerFile, "../etc/path_to_inst");
  EXPECT_EQ(Refresh(), "0");
  domain.Remove(kMarkerFile);
  domain.MakePipe(kMarkerFile);
  EXPECT_EQ(Refresh(), "0");
  domain.Remove(kMarkerFile);

  domain.Write(kMarkerFile, "");
  EXPECT_EQ(Refresh(), "1");
  EXPECT_THAT(Logged(), ElementsAre(kNoMoreTapes, kRebuilding));
  EXPECT_THAT(Table("tape"), HasSubstr("\t0\t\t\t\tMonitoring Disabled\t1"));
  EXPECT_FALSE(domain.Exists(kMarkerFile));

  domain.Write(kMarkerFile, "");
  EXPECT_EQ(Eval("tallymod_dr_refresh; tallymod_refreshmodel; tallymod_refreshmodel"), "0");
  EXPECT_TRUE(domain.Exists(kMarkerFile));
}

TEST_F(Package, TheRebuildThatFindsTheMarkerAlreadyLeavesTheTapesAlone) {
  domain.Write(kMarkerFile, "");
  Load();
  EXPECT_EQ(Refresh(), "1");
  EXPECT_THAT(Logged(), ElementsAre(kRebuilding, kNoMoreTapes));
  EXPECT_THAT(Table("tape"), HasSubstr("Monitoring Disabled"));
}

TEST_F(Package, AnExceptionLeavesThePublishedSetAndTheNextRefreshRebuilds) {
  LoadAndRefresh();
  const std::string disks = Table("disk");
  domain.Remove("/platform/network.json");
  now += 1800;
  fatalText = "network interface table";
  EXPECT_EQ(Refresh(), "0");
  EXPECT_THAT(Logged(), ElementsAre(kRebuilding, "error: Unable to refresh the model: no room\n"));

  fatalText = ":";  // not even the error can be logged
  EXPECT_EQ(Refresh(), "0");
  EXPECT_EQ(Table("disk"), disks);
  EXPECT_EQ(ChangeCount(), "1");

  fatalText.clear();
  EXPECT_EQ(Refresh(), "1");
  EXPECT_EQ(ChangeCount(), "2");

  fatalText = "DR operation";
  EXPECT_EQ(Eval("tallymod_dr_refresh"), "1");
  EXPECT_EQ(Refresh(), "1");
}

// Under the sanitizers this also shows that unloading leaks no memory.
TEST_F(Package, UnloadingLeavesNothingButTheEnvironmentVariable) {
  const auto descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  Tcl_DeleteInterp(Tcl_CreateInterp());  // Tcl keeps descriptors of its own from its first use on
  unsetenv("LD_NOAUXFLTR");
  const auto before = descriptors();
  LoadAndRefresh();
  Table("DIMM");
  Unload();

  EXPECT_EQ(dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(dlopen("libtallymod.so", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(descriptors(), before);
  EXPECT_STREQ(getenv("LD_NOAUXFLTR"), "yes");
}

}  // namespace
