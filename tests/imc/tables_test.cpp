#include "tests/support/domain_test.h"
#include "tests/support/records.h"

namespace {

using Tables = DomainTest;

TEST_F(Tables, FindARecordByAnySpellingOfItsIdentity) {
  imcTables tables;
  tables.Add<imcCPUEntry>("SB3/P12");
  const imcEntryBase* replacement = &tables.Add<imcCPUEntry>("SB03/P12");

  for (const char* index : {"SB3/P12", "SB3P12", "SB0003P0012"}) {
    EXPECT_EQ(tables.getEntry("PROC", index), replacement) << index;
  }
  EXPECT_EQ(tables.getEntry("PROC", "SB3/P1"), nullptr);
  EXPECT_EQ(tables.getEntry("proc", "SB3/P12"), nullptr);
  EXPECT_EQ(tables.getEntry("CPU", "SB3/P12"), nullptr);
}

TEST_F(Tables, SayWhenTheyFiledOrStoredNothing) {
  imcTables tables;
  auto stray = std::make_unique<imcEntryBase>();
  EXPECT_FALSE(tables.put(std::move(stray)));
  EXPECT_NE(stray, nullptr);  // NOLINT(bugprone-use-after-move): a refused record stays ours
  EXPECT_TRUE(tables.put(std::make_unique<imcTapeEntry>()));

  EXPECT_TRUE(tables.putSystemField(imcSystemEntry::CHANGE_COUNT, "5"));
  EXPECT_EQ(SystemOf(tables)->get(imcSystemEntry::CHANGE_COUNT), "5");
  *tables.getTable("system") = imcTable();
  EXPECT_FALSE(tables.putSystemField(imcSystemEntry::CHANGE_COUNT, "6"));
}

TEST_F(Tables, AreNumberedEachInNaturalOrder) {
  imcTables tables;
  const auto& last = tables.Add<imcCPUEntry>("SB12/P0");
  const auto& first = tables.Add<imcCPUEntry>("IO3/P0");
  const auto& second = tables.Add<imcCPUEntry>("SB2/P0");
  const auto& tape = tables.Add<imcTapeEntry>("0");
  tables.PrepTables();
  EXPECT_THAT(
      (std::array{first.GetEntryNo(), second.GetEntryNo(), last.GetEntryNo(), tape.GetEntryNo()}),
      ElementsAre(1, 2, 3, 1));
}

TEST_F(Tables, CompareByKindsAndFieldsAlone) {
  imcTables one;
  imcTables other;
  for (imcTables* tables : {&one, &other}) tables->putSystemField(imcSystemEntry::TIMESTAMP, "t");
  one.Add<imcTapeEntry>("0").SetPdistr("elsewhere");
  EXPECT_TRUE(one(other));

  auto& tape = other.Add<imcTapeEntry>("0");
  other.PrepTables();
  EXPECT_TRUE(one == other);
  tape.putValue(imcTapeEntry::STATUS, "OK");
  EXPECT_FALSE(one == other);
  EXPECT_TRUE(imcPCIBrdEntry()(imcQIBrdEntry())) << "the same fields, but another kind";
}

}  // namespace
