#include <sys/resource.h>
#include <sys/stat.h>
#include <tcl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "daq/daqSim.h"
#include "tests/support/domain_test.h"
#include "tests/support/records.h"
#include "tk/tkLog.h"
#include "tk/tkScoped.h"

namespace {

// The linker routes the layers' fchown calls through here, since only root can own another's file.
std::vector<std::pair<uid_t, gid_t>> ownersGiven;
bool mayGiveFilesAway = true;

}  // namespace

extern "C" int __wrap_fchown(int, uid_t owner, gid_t group) {
  ownersGiven.emplace_back(owner, group);
  return mayGiveFilesAway ? 0 : -1;
}

namespace {

using std::filesystem::perms;
using testing::StartsWith;

class Outputs : public DomainTest {
 protected:
  Outputs() {
    daqSim().Sim(&tables);
    tables.PrepTables();
  }

  std::string Hierarchy() const {
    std::ostringstream out;
    tables.FormPrintHier(out);
    return out.str();
  }

  imcTables tables;
};

TEST_F(Outputs, TclElementsFormOneFlatList) {
  Tcl_FindExecutable(nullptr);
  const tkHandle<Tcl_Interp, Tcl_DeleteInterp> interp(Tcl_CreateInterp());
  const auto elementsOf = [&](const char* key) {
    Tcl_ResetResult(interp.get());
    EXPECT_FALSE(tables.AppendElements(key, interp.get()));
    return std::string(Tcl_GetStringResult(interp.get()));
  };

  EXPECT_THAT(elementsOf("disk"),
              StartsWith("disk(c0t0d0):null:disk:0:2:-:null:null:null:null:null disk(c0t0d0) 1 "
                         "c0000t0000d0000 c0t0d0 IO10/C3V0 -- "
                         "/pci@20,600000/ORVX,ifp@1/ssd@w21000020370ef413,0 1024 100000 10000 7000 "
                         "1000 OK 0 0 0 disk(c1t1d1):"));
  EXPECT_EQ(elementsOf("Disk"), "");

  tables.Add<imcQCIEntry>("IO1/QCI").Fill(
      {{imcQCIEntry::NAME, "a b"}, {imcQCIEntry::COMPATIBLE, ""}});
  EXPECT_EQ(
      elementsOf("QCI"),
      "QCI(IO1/QCI):null:null:0:0:-:null:null:null:null:null QCI(IO1/QCI) 0 IO0001QCI IO1/QCI "
      "{a b} {} --");
}

TEST_F(Outputs, HierarchyShowsLinkedRecordsWithTheirDepth) {
  tables.Add<imcTapeEntry>("unlinked");
  const std::string print = Hierarchy();
  EXPECT_THAT(print, StartsWith("\n#--------------------------------------\n0 system machine="));
  EXPECT_THAT(
      print,
      HasSubstr("\n3 disk device_id=\"c0t0d0\" card_id=\"IO10/C3V0\" enclosure_name=\"--\" \\\n"
                "\tpath=\"/pci@20,600000/ORVX,ifp@1/ssd@w21000020370ef413,0\" \\\n"
                "\tblock_size=\"1024\" block_count=\"100000\" block_available=\"10000\" \\\n"
                "\tfile_count=\"7000\" file_available=\"1000\" status=\"OK\" \\\n"
                "\thardware_error_count=\"0\" software_error_count=\"0\" \\\n"
                "\ttransport_error_count=\"0\"\n3 disk "));
  EXPECT_THAT(print, testing::Not(HasSubstr("unlinked")));
}

TEST(HierarchyLines, BreakOnlyBeyondSeventyCharacters) {
  const auto firstLine = [](std::size_t idLength) {
    imcQCIEntry chip;
    chip.putValue(imcQCIEntry::QCI_ID, std::string(idLength, 'x'));
    std::ostringstream out;
    imcEntryBase::FormPrint(&chip, 0, out);
    return Lines(out.str()).front();
  };
  EXPECT_EQ(firstLine(55), "0 QCI qci_id=\"" + std::string(55, 'x') + "\" \\");
  EXPECT_EQ(firstLine(56), "0 QCI \\");
}

TEST_F(Outputs, ReportHasFifteenSections) {
  const std::string rule = "\n--------------------------------------------\n\n";
  const std::string report = StdoutOf([&] { tables.Dump(); });

  std::vector<std::string> titles;
  const std::vector<std::string> lines = Lines(report);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with("---")) titles.push_back(lines[i - 1]);
  }
  EXPECT_THAT(titles, testing::ElementsAreArray(
                          {"SYSTEM ENTRY", "CPU/MEMORY BOARD TABLE", "PCI I/O BOARD TABLE",
                           "PCI I/O CARDS TABLE", "DUAL CPU TABLE", "QUILLON INTERFACE BOARD TABLE",
                           "PAROLI CARDS TABLE", "CPU TABLE", "MEMORY CONTROLLER TABLE",
                           "MEMORY BANK TABLE", "DIMM TABLE", "DISK TABLE", "TAPE TABLE",
                           "NETWORK TABLE", "QCI TABLE"}));
  EXPECT_THAT(report,
              HasSubstr("DISK TABLE" + rule +
                        "orvexSmTreeProp: disk(c0t0d0):null:disk:0:2:-:null:null:null:null:null\n"
                        "orvexSmNodeName: disk(c0t0d0)\n"
                        "Entry No: 1\n"
                        "Sort key: c0000t0000d0000\n"
                        "Entry Data: c0t0d0 IO10/C3V0 -- "
                        "/pci@20,600000/ORVX,ifp@1/ssd@w21000020370ef413,0 1024 100000 10000 "
                        "7000 1000 OK 0 0 0 \n\norvexSmTreeProp: "));
  EXPECT_THAT(report, HasSubstr("\nCPU TABLE" + rule + "orvexSmTreeProp: PROC(IO12/P0)"));
  EXPECT_THAT(report, testing::EndsWith("\n\n\nQCI TABLE" + rule + "\n\n"));

  elog.close();  // emptying the domain took its file away
  elog.open(domain.Path("/log"));
  tables.Log();
  EXPECT_EQ(domain.Read("/log"), report);
}

class TreeFile : public Outputs {
 protected:
  TreeFile() { domain.MakeFolder(folder); }

  perms Permissions() const { return status(domain.Path(file)).permissions(); }

  const std::string folder = "/var/opt/ORVXtelvx/cfg";
  const std::string file = folder + "/QuadrelCorvaneD.tree";
  const std::vector<std::string> failure = {"error: Could not dump tree hierarchy for probe server",
                                            "error: PV/LV GUI will be affected"};
};

TEST_F(TreeFile, ListsTheHierarchyDepthFirst) {
  const mode_t usual = umask(0002);
  tables.DumpTree();
  umask(usual);

  const std::vector<std::string> lines = Lines(domain.Read(file));
  ASSERT_EQ(lines.size(), 40U);
  EXPECT_EQ(lines[0],
            R"(system:1:"system":system:HPCI:null:1:0:chassis_dom:null:front rear:null:null:null)");
  EXPECT_EQ(lines[1], R"(HPCI:1:"IO0010":HPCI(IO10):PCI:HPCI:1:2:spci:SLOT110:top:null:null:null)");
  EXPECT_EQ(lines[3],
            R"(disk:1:"c0000t0000d0000":disk(c0t0d0):null:disk:0:2:-:null:null:null:null:null)");
  EXPECT_EQ(
      lines[39],
      R"(DIMM:1:"SB0010P0000B0000D0000":DIMM(SB10/P0/B0/D0):null:null:0:0:dimm:DIMM000:null:CPU(SB10):null:null)");
  EXPECT_EQ(Permissions(), perms{0664});
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(TreeFile, IsReplacedWholeAndKeepsOwnerAndPermissions) {
  domain.Write(file, "old");
  permissions(domain.Path(file), perms{0646});
  // Only root may do this; for anyone else the file stays the writer's own.
  std::ignore = chown(domain.Path(file).c_str(), getuid() + 1, getgid() + 2);
  struct stat old {};
  stat(domain.Path(file).c_str(), &old);
  std::ifstream reader(domain.Path(file));
  ownersGiven.clear();

  tables.DumpTree();
  EXPECT_EQ((std::ostringstream() << reader.rdbuf()).str(), "old");
  EXPECT_THAT(domain.Read(file), StartsWith("system:"));
  EXPECT_EQ(Permissions(), perms{0646});
  EXPECT_THAT(ownersGiven, ElementsAre(std::pair(old.st_uid, old.st_gid)));
  EXPECT_THAT(domain.List(folder), ElementsAre("QuadrelCorvaneD.tree"));
}

TEST_F(TreeFile, AFailedWriteIsLoggedAndSparesTheOldFile) {
  domain.Write(file, "old");
  WithLimit(RLIMIT_FSIZE, 100, [&] { tables.DumpTree(); });
  EXPECT_EQ(Logged(), failure);
  EXPECT_EQ(domain.Read(file), "old");
  EXPECT_THAT(domain.List(folder), ElementsAre("QuadrelCorvaneD.tree"));

  domain.Remove(folder);
  tables.DumpTree();
  EXPECT_EQ(Logged(), failure);
  EXPECT_FALSE(domain.Exists(folder));
}

TEST_F(TreeFile, IsWrittenInPlaceThroughALink) {
  domain.Write(folder + "/target", std::string(9999, '\n'));
  domain.Link(file, "target");
  tables.DumpTree();
  EXPECT_TRUE(is_symlink(domain.Path(file)));
  EXPECT_EQ(Lines(domain.Read(folder + "/target")).size(), 40U);

  WithLimit(RLIMIT_FSIZE, 100, [&] { tables.DumpTree(); });
  EXPECT_EQ(Logged(), failure);
}

TEST_F(TreeFile, IsWrittenInPlaceWhenItsOwnerCannotBeKept) {
  domain.Write(file, "old");
  create_hard_link(domain.Path(file), domain.Path("/second-name"));
  mayGiveFilesAway = false;
  tables.DumpTree();
  mayGiveFilesAway = true;
  EXPECT_THAT(domain.Read("/second-name"), StartsWith("system:"));
  EXPECT_THAT(domain.List(folder), ElementsAre("QuadrelCorvaneD.tree"));
}

TEST_F(TreeFile, ALongChainOfBrothersDoesNotOverflowTheStack) {
  std::vector<imcEntryBase> chain(200000);
  SystemOf(tables)->SetChild(chain.data());
  for (std::size_t i = 1; i < chain.size(); ++i) chain[i - 1].SetBrother(&chain[i]);

  tables.DumpTree();
  EXPECT_EQ(std::ranges::count(domain.Read(file), '\n'), 200001);
  EXPECT_EQ(std::ranges::count(Lines(Hierarchy()), "1 bad key"), 200000);
}

TEST_F(TreeFile, IsEmptyWithoutASystemRecord) {
  *tables.getTable("system") = imcTable();
  tables.DumpTree();
  EXPECT_EQ(domain.Read(file), "");
  EXPECT_EQ(Hierarchy(), "");
}

}  // namespace
