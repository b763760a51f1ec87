// Both deliverables come through spoilt input with whatever inventory can still be built.

#include "tests/support/deliverable_test.h"
#include "tests/support/descriptions.h"

namespace {

using namespace std::string_literals;

// The tests spoil parts of a copy of the example domain and compare the four numbers that Counts
// obtains through both deliverables.
class BadInput : public DeliverableTest {
 protected:
  BadInput() { domain.CopyFrom(kExample); }

  // The system record's disk count, memory size, processor count and tape count, on which the tool
  // and the package have to agree. The tool's standard error is kept in `complaints`.
  std::string Counts() {
    // llength fails on a text that is not a well-formed Tcl list, so the loop also checks the
    // shape of every value the package returns. The last line prints the four fields before the
    // final one.
    domain.Write("/counts.tcl", R"(
        package require tallymod
        tallymod_refreshmodel
        foreach key {CPU HPCI QPCI MCPU PCI PAR QCI PROC MEMCTRL MEMBANK DIMM disk tape network} {
            llength [tallymod_getvalue $key]
        }
        puts -nonewline [lrange [tallymod_getvalue system] end-4 end-1])");
    // The package runs first, with tmp set aside, and the tool then gets the untouched copy, so
    // nothing the package leaves there can affect the tool's counts.
    const Outcome package = Run(R"(cp -a tmp kept && "$BUILD/bin/agentsh" counts.tcl)");
    const Outcome tool = Run(R"(rm -r tmp && mv kept tmp && "$BUILD/bin/tallyd")");
    EXPECT_EQ(package.status, 0) << package.err;
    EXPECT_EQ(tool.status, 0) << tool.err;
    // Turns the tool's attributes into bare values: the `" b="` between 2 and 2048 becomes one
    // space, which gives "2 2048" as the package prints it.
    const std::string values = Replaced(tool.out, R"([\"[:space:]]+([a-z_]+=")?)", " ");
    // The spaces on both sides make whole fields match, so an expected 2 is not found at the end
    // of a 12.
    EXPECT_THAT(values, HasSubstr(' ' + package.out + " 0 "));
    complaints = Lines(tool.err);
    domain.Write("/tmp/tallymod_enclosures.txt",
                 ReadFile(kExample + "/tmp/tallymod_enclosures.txt"s));
    return package.out;
  }

  std::vector<std::string> complaints;
};

TEST_F(BadInput, ASpoiltDescriptionCostsOnlyItsOwnSource) {
  // `counts` is what must survive the loss of that source. Without devtree, for instance, memory
  // reads "--" and no disk or processor is left, but the tape is still counted.
  const struct {
    const char *source, *wrongValue, *counts;
  } cases[] = {
      {"host", R"({"hostname": 5})", "2 2048 2 1"},
      {"devtree", R"({"children": {}})", "0 -- 0 1"},
      {"attachments", R"([{"condition": 2147483648}])", "0 2048 2 1"},
      {"processors", R"({"0": "online"})", "2 2048 2 1"},
      {"kstats", R"([{"values": []}])", "2 2048 2 1"},
      {"devices", R"({"/dev/rmt/0n": {"open_error": "EBOGUS"}})", "0 2048 2 1"},
      {"network", R"({"interfaces": [{"address": "192.0.2.256"}]})", "2 2048 2 1"},
      {"links", R"({"links": [{"portId": 1.5}]})", "2 2048 2 1"},
  };
  for (const auto& [source, wrongValue, counts] : cases) {
    const std::string file = "platform/"s + source + ".json";
    const std::string sound = domain.Read('/' + file);
    // The first half of a file is no longer JSON, while the wrong value parses but has the wrong
    // kind, range or name: 2147483648 is one more than an int holds.
    for (const std::string& spoilt : {sound.substr(0, sound.size() / 2), std::string(wrongValue)}) {
      domain.Describe(source, spoilt);
      EXPECT_EQ(Counts(), counts) << spoilt;
      // Exactly one line is expected, so neither a repeated complaint nor one about another source
      // passes.
      EXPECT_THAT(complaints, ElementsAre(HasSubstr(file)));
    }
    // Restored so that the next case has only its own source spoilt.
    domain.Describe(source, sound);
  }
}

TEST_F(BadInput, RubbishInTheTextSourcesIsReadPast) {
  std::string rubbish;
  // As 37 is odd, any 256 successive products give each byte value once, so all of them, NUL
  // included, appear 16 times.
  for (int byte = 0; byte < 4096; ++byte) rubbish += static_cast<char>(byte * 37);
  // These lines resemble real entries but have unclosed quotes and numbers too large for 64 bits,
  // and end in 1048576 nines with no line break.
  rubbish += "\n\"\n\"/x\" 99999999999999999999\nECC SB99999999999/P0/B0/D0 st(99999999999)\n\"" +
             std::string(1 << 20, '9');
  for (const char* file :
       {"/etc/path_to_inst", "/var/adm/messages", "/tmp/tallymod_enclosures.txt"}) {
    domain.Write(file, rubbish);
  }
  EXPECT_EQ(Counts(), "3 2048 2 1") << "without their enclosure, two paths are two disks";
}

TEST_F(BadInput, AbsurdNamesAndLinksAreTakenAsTheyCome) {
  const std::string onCard = "pci@1c,600000";
  const std::string nines(200, '9');
  // The names hold characters special to printf, Tcl and the shell, and numbers of 200 digits that
  // fit no integer type. The targets lack their usual beginning or lead out of the folder.
  const std::pair<std::string, std::string> links[] = {
      {"/dev/rdsk/s2cd", onCard},
      {"/dev/rdsk/c{ %n$[d's2", "@" + onCard + std::string(3000, '{')},
      {"/dev/rdsk/c" + nines + "d0s2", '@' + nines + ",700000"},
      {"/dev/rdsk/c9d9s2", "600000../../devices"},
      {"/dev/rmt/" + nines, ":"},
      {"/dev/rmt/" + nines + 'n', "../.."},
  };
  std::string devices;
  for (const auto& [path, target] : links) {
    domain.Link(path, target);
    // None of the paths holds a double quote or a backslash, so they can stand in JSON unescaped.
    devices += (devices.empty() ? "{\"" : ", \"") + path + "\": {}";
  }
  domain.Describe("devices", devices + '}');
  EXPECT_EQ(Counts(), "2 2048 2 2");
}

TEST_F(BadInput, PropertiesOfTheWrongTypeOrLengthStopNothing) {
  // 4294967295 fills 32 bits and would be -1 as a signed int; the others give a flag, text, number
  // or empty list where something else belongs.
  const std::string wrong =
      R"("name": true, "clock-frequency": {"bytes": "01"}, "icache-size": "big",
      "logical-bank-ma-regs": [4294967295], "bank-status": [4294967295, 256], "dimm-status": true,
      "class-code": 4294967295, "local-mac-address": [], "compatible": 7)";
  domain.Describe("devtree", Tree({Agent("cpu", -32, wrong), Agent("memory-controller", -32, wrong),
                                   Agent("qci", 2147483647, wrong),
                                   Leaf("pci@1c,600000", 28, {Node("card", wrong)})}));
  // The memory size is lost, but the processor with the wrong properties is still counted.
  EXPECT_EQ(Counts(), "2 -- 1 1");
}

}  // namespace
