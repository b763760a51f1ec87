/*
 * Checks the readers of two text files: path_to_inst, with a path, an instance and a driver on
 * each line, and the enclosure file, with four lines for each enclosure. The enclosure list is
 * held outside the tkEncl objects, so a test can load it through one temporary and search it
 * through another.
 */
#include <climits>
#include <tuple>

#include "tests/support/domain_test.h"
#include "tk/tkEncl.h"
#include "tk/tkPathToInst.h"

namespace {

using namespace std::string_literals;

using PathToInst = DomainTest;

// An unknown path gives -1 and no driver, while a known one without a number gives 0. The later of
// two equal paths wins, and a number too large for an int becomes INT_MAX. The 1023 # characters
// fill one piece of a long line, so the rest is read as if it were a line of its own.
TEST_F(PathToInst, ReadsWellAndIllFormedLines) {
  // The s suffix keeps the literal's full length, so the text after the embedded NUL reaches the
  // file too.
  domain.Write("/etc/path_to_inst",
               "# \"/comment\" 1 \"sd\"\n"
               " \"/indented\" 1 \"sd\"\n"
               "\"/twice\" 1 \"old\"\n"
               "\"/twice\" 15 \"sd\"\n"
               "\"/no-digits\"  \"sd\"\n"
               "\"/huge\" 4294967297 \"sd\"\n"
               "\"/unclosed\" 2 \"sd\n"
               "\"/short\"\n"
               "\"/nul\" 3 \"s\0d\"\n"s +
                   std::string(1023, '#') + "\"/second-piece\" 4 \"sd\"");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"/comment", -1, ""},      {"/indented", -1, ""},   {"/twice", 15, "sd"},
      {"/twice:c", -1, ""},      {"/no-digits", 0, "sd"}, {"/huge", INT_MAX, "sd"},
      {"/unclosed", 2, "sd\n"},  {"/short", 0, ""},       {"/nul", 3, "s"},
      {"/second-piece", 4, "sd"}};

  const tkPathToInst map;
  for (const auto& [path, instance, driver] : cases) {
    EXPECT_EQ(map.GetInst(path), instance) << path;
    EXPECT_EQ(map.GetDrv(path), driver) << path;
  }
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(PathToInst, WarnsOfAMissingFile) {
  EXPECT_EQ(tkPathToInst().GetInst(""), -1);
  EXPECT_THAT(Logged(), ElementsAre("warning: Unable to access path_to_inst file"));
}

TEST_F(PathToInst, Dumps) {
  domain.Write("/etc/path_to_inst", "\"/a\" 15 \"sd\"\n");
  EXPECT_EQ(StdoutOf([] { tkPathToInst().Dump(); }),
            "************ tkPathToInstInfo ************\n"
            "Physical Name:       /a\n"
            "Instance Number:     15\n"
            "Driver Binding Name: sd\n"
            "******************************************\n");
}

class Enclosures : public DomainTest {
 protected:
  static constexpr const char* kFile = "/tmp/tallymod_enclosures.txt";

  void HandOver(const std::string& text) {
    domain.Write(kFile, text);
    tkEncl().CheckEnclosures();
  }

  static std::string NameFor(const char* link) {
    return tkEncl().FindByPortWWN(link).GetEnclosureName();
  }
};

// A port matches when it occurs anywhere in the link, and the order of the file decides, not that
// of the link: "a2 b1" finds "one", whose port b1 is listed first. A port of "0" matches nothing,
// as "/x@0" shows, while "00" is an ordinary port. The last record lacks its fourth line and is
// dropped.
TEST_F(Enclosures, TheFirstWithAPortInTheLinkIsFound) {
  HandOver(
      "one\nnode1\n0\nb1\n"
      "two\nnode2\na2\n00\n"
      "three\nnode3\nlong-a3\na2\n"
      "cut short\nnode4\na4\n");
  const std::pair<const char*, const char*> cases[] = {
      {"/x@wb1,0", "one"},  {"a2", "two"},  {"a2 b1", "one"}, {"00", "two"},
      {"long-a3", "three"}, {"long-a", ""}, {"/x@0", ""},     {"node1", ""},
      {"A2", ""},           {"a4", ""},     {"", ""},         {"long-a3 00", "two"}};
  for (const auto& [link, name] : cases) EXPECT_EQ(NameFor(link), name) << link;
}

// Status only reports that a file is waiting; CheckEnclosures reads and deletes it. With no file
// the list stays as it is, but an empty file replaces it with an empty list.
TEST_F(Enclosures, AFileIsConsumedAndItsListKeptUntilTheNext) {
  domain.Write(kFile, "one\nn\na\nb");
  EXPECT_TRUE(tkEncl::Status());
  EXPECT_TRUE(domain.Exists(kFile));

  tkEncl().CheckEnclosures();
  EXPECT_FALSE(domain.Exists(kFile));
  tkEncl().CheckEnclosures();
  tkEncl().getListFromFile();
  EXPECT_EQ(NameFor("b"), "one");

  HandOver("");
  EXPECT_EQ(NameFor("b"), "");
}

// A line is read in pieces of 199 characters, so "rest" becomes the node, "a" moves up to port A
// and "0" to port B, which prints as empty.
TEST_F(Enclosures, ALongLineSpillsIntoTheNextField) {
  domain.Write(kFile, std::string(199, 'x') + "rest\na\n0\n");
  EXPECT_THAT(Lines(StdoutOf([] { tkEncl().PrintEnclosureList(); })),
              ElementsAre("************* tkEnclItem *************", "Node WWN:       rest",
                          "Port A WWN:     a", "Port B WWN:     ",
                          "Enclosure Name: " + std::string(199, 'x'), std::string(38, '*')));
}

TEST_F(Enclosures, OnlyARegularFileCounts) {
  HandOver("kept\nn\na\nb\n");
  // Uses the same port as the kept enclosure, so following the link would show up as "leaked".
  domain.Write("/secret", "leaked\nn\na\nb\n");
  const std::function<void()> impostors[] = {[&] { domain.Link(kFile, "../secret"); },
                                             [&] { domain.MakePipe(kFile); },
                                             [&] { domain.MakeFolder(kFile); }};
  for (const auto& plant : impostors) {
    plant();
    EXPECT_FALSE(tkEncl::Status());
    tkEncl().CheckEnclosures();
    // An impostor is left in place as well as ignored, and the link itself is what is looked for
    // here.
    EXPECT_TRUE(domain.Exists(kFile));
    tkEncl().getListFromFile();
    EXPECT_EQ(NameFor("a"), "kept");
    domain.Remove(kFile);
  }
}

}  // namespace
