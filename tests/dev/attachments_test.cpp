/*
 * Feeds described attachment points to the listing code and checks how ids, states and times are
 * decoded, how lookups choose among several points, and what is printed. Each call that builds the
 * list replaces the previous one, and the lookups search it in listing order. A failed listing
 * leaves the list empty and logs an error.
 */
#include "dev/devCfg.h"
#include "tests/support/descriptions.h"
#include "tests/support/domain_test.h"

namespace {

class Attachments : public DomainTest {
 protected:
  // Replaces the listing with a single point. The returned reference points into the list, so it
  // must not be used after the next build.
  const devCfgInfo& Listed(const std::string& point) {
    domain.Describe("attachments", List({point}));
    EXPECT_TRUE(cfg.build_cfg_list());
    return cfg.GetCfgList().at(0);
  }

  devCfg cfg;
};

TEST_F(Attachments, TheLogicalIdGivesExpanderSlotAndInstance) {
  // The numbers are expander, slot and instance, with -1 for one not found; SB means slot 0 and IO
  // slot 1. A "cpu" number counts on either board and comes before a "pci" one, which counts on IO
  // only. In xIO4:e05b1slot2 the expander is taken from e05, not from IO4. A number too large for
  // an int stops at 2147483647 instead of wrapping round to 1.
  const std::pair<const char*, std::array<int, 3>> cases[] = {
      {"SB3", {3, 0, -1}},
      {"SB3::cpu2", {3, 0, 2}},
      {"SB3::memory", {3, 0, -1}},
      {"SB3::pci1", {3, 0, -1}},
      {"xSB3:e1b1slot1", {-1, 0, -1}},
      {"SB4294967297", {2147483647, 0, -1}},
      {"IO4::pci1", {4, 1, 1}},
      {"IO2::pci1::cpu0", {2, 1, 0}},
      {"xIO4:e05b1slot2", {5, 1, 2}},
      {"hp:e5b1", {5, 1, -1}},
      {"c0::e5b1slot2", {-1, -1, -1}},
      {"", {-1, -1, -1}},
  };
  for (const auto& [id, numbers] : cases) {
    const devCfgInfo& point = Listed(Point(id, "", ""));
    EXPECT_EQ((std::array{point.GetExpNum(), point.GetSlotNum(), point.GetInstNum()}), numbers)
        << id;
  }
}

TEST_F(Attachments, StatesAndTimesOutsideTheirRangeAreUnknown) {
  // A missing state reads as "NONE" just like one out of range. The time 4102444800 lies beyond 32
  // bits but is valid, while the largest 64-bit value gives a year that does not fit an int.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"receptacle": 1, "occupant": 4, "condition": 4, "time": 1})",
       "EMPTY UNCONFIGURED UNUSABLE Thu Jan  1 00:00:01 1970"},
      {R"({"receptacle": 2, "occupant": 5, "condition": 2, "time": 4102444800})",
       "DISCONNECTED CONFIGURED FAILING Fri Jan  1 00:00:00 2100"},
      {R"({"receptacle": 6, "occupant": -1, "condition": 5, "time": -2})",
       "NONE NONE UNKNOWN UNKNOWN"},
      {R"({"condition": 3, "time": 9223372036854775807})", "NONE NONE FAILED UNKNOWN"},
  };
  for (const auto& [json, texts] : cases) {
    const devCfgInfo& point = Listed(json);
    EXPECT_EQ(point.GetConnStatus() + ' ' + point.GetCfgStatus() + ' ' + point.GetState() + ' ' +
                  point.GetLastChgStr(),
              texts);
  }
}

TEST_F(Attachments, EachLookupTakesItsFirstMatch) {
  // The order matters: the memory point precedes the board's own, so the board lookup returns it
  // too.
  domain.Describe("attachments",
                  List({Point("SB1::memory", "sbd", "memory"), Point("SB1", "sbd", "CPU"),
                        Point("SB1::cpu2", "sbd", "cpu"), Point("IO1::pci2", "sbd", "io"),
                        Point("hp:e1b1slot2", "pci", ""), Point("IO1", "sbd", "HPCI")}));
  cfg.Search();
  // A lookup without a match returns null, which is turned into text for comparison.
  const auto id = [](const devCfgInfo* point) { return point ? point->GetAPLogicalId() : "none"; };
  EXPECT_EQ(id(cfg.FindSysBoard(1, 0)), "SB1::memory");
  EXPECT_EQ(id(cfg.FindSysBoard(1, 1)), "IO1");
  EXPECT_EQ(id(cfg.FindCPU(1, 0, 2)), "SB1::cpu2");
  EXPECT_EQ(id(cfg.FindCPU(1, 1, 2)), "none");
  EXPECT_EQ(id(cfg.FindMemory(1, 0)), "SB1::memory");
  EXPECT_EQ(id(cfg.FindMemory(2, 0)), "none");
  // Both lookups get the same three numbers, and two points carry them. The class tells them
  // apart: "pci" for the card and "sbd" for the slot.
  EXPECT_EQ(id(cfg.FindIOCard(1, 1, 2)), "hp:e1b1slot2");
  EXPECT_EQ(id(cfg.FindIOSlot(1, 1, 2)), "IO1::pci2");
}

TEST_F(Attachments, AFailedListingIsAnErrorAndAnEmptyOneIsNot) {
  // Fills the list first, so that the failed build has to clear old points and not merely add
  // none.
  Listed(Point("SB0", "sbd", "CPU"));
  domain.Remove("/platform/attachments.json");
  EXPECT_FALSE(cfg.build_cfg_list());
  EXPECT_THAT(cfg.GetCfgList(), IsEmpty());

  domain.Describe("attachments", "[]");
  EXPECT_TRUE(cfg.build_cfg_list());
  // One line for both builds: the empty listing has added nothing to the log.
  EXPECT_THAT(Logged(), ElementsAre("error: Error while processing cfgadm data: Library error"));
}

TEST_F(Attachments, Dump) {
  // No time is given, which prints "N/A" with its own spacing after the label; the second listing
  // has a time and uses the aligned form.
  Listed(Point("SB3::cpu2", "sbd", "cpu", R"("physical_id": "/b", "busy": 1, "info": "fast")"));
  EXPECT_EQ(StdoutOf([&] { cfg.Dump(); }), R"(********** devCfgInfo **********
Expander:           3
Slot:               0
Instance:           2
Att Pt Logical id:  SB3::cpu2
Att Pt Physical id: /b
Att Pt Class:       sbd
State:              OK
Last Change: N/A
Conn Status:        CONNECTED
Cfg Status:         CONFIGURED
Occupant type:      cpu
Busy indicators:    1
Misc Info:          fast
*********************************
)");
  Listed(R"({"time": 1})");
  EXPECT_THAT(StdoutOf([&] { cfg.Dump(); }),
              HasSubstr("\nLast Change:        Thu Jan  1 00:00:01"));
}

}  // namespace
