/*
 * Fills a set of tables with the simulation's fixed data and checks a sample from each of ten
 * tables, then the parent and child links between them. The records do not depend on any described
 * domain, so the expected values are written out in full, with the current time replaced by a
 * marker.
 */
#include "daq/daqSim.h"
#include "tests/support/domain_test.h"
#include "tests/support/records.h"

namespace {

using Simulation = DomainTest;

TEST_F(Simulation, FillsItsFixedRecords) {
  imcTables tables;
  daqSim().Sim(&tables);

  // Ids, positions and numbers have to agree with each other: processor IO12/P1 has agent number
  // 12 * 32 + 9 = 393 and position PROC1.
  const struct {
    const char *table, *id, *position, *fields;
  } cases[] = {
      {"system", "system", "null", "|Corvane||||||NOW|6|512|3|--|0"},
      {"CPU", "SB10", "SLOT010", "SB10|CPU|--|SB10/P0|SB10/P0/B0|SB10/P0|OK|NOW"},
      {"HPCI", "IO10", "SLOT110", "IO10|PCI|OK|NOW|IO10/C3V0"},
      {"HPCI", "IO11", "SLOT111", "IO11|HPCI|OK|NOW|--"},
      {"MCPU", "IO12", "SLOT112", "IO12|MCPU|IO12/P0, IO12/P1|OK|NOW"},
      {"PROC", "IO12/P1", "PROC1",
       "IO12/P1|393|1|cpumem|orvex|ORVX,Velocor-III|750.00|32|32|32|online|OK|NOW"},
      {"MEMCTRL", "SB10/P0", "null", "SB10/P0|SB10/P0/B0|OK|NOW"},
      {"MEMBANK", "SB10/P0/B0", "null", "SB10/P0/B0|512|SB10/P0/B0/D0|OK|OK|SB10/P0|seeprom1"},
      {"DIMM", "SB10/P0/B0/D0", "DIMM000", "SB10/P0/B0/D0|dimm512|seeprom1|OK|6"},
      {"PCI", "IO11/C3V1", "IOSLOT2",
       "IO11/C3V1|pci_card|disk_controller|OK|NOW|disk_card|orvex|model100|version1|revision4|100"},
  };
  for (const auto& [table, id, position, fields] : cases) {
    const imcEntryBase* record = tables.getEntry(table, id);
    // The time differs from run to run, so it is replaced before comparing. A mismatch ends the
    // test at once, before the position is read.
    ASSERT_EQ(Replaced(FieldsOf(record), kTimePattern, "NOW"), fields);
    EXPECT_EQ(record->GetPdistr(), position) << id;
  }

  EXPECT_THAT(ChildrenOf(SystemOf(tables)),
              ElementsAre("HPCI(IO10)", "HPCI(IO11)", "MCPU(IO12)", "CPU(SB10)"));
  EXPECT_THAT(ChildrenOf(tables.getEntry("PROC", "SB10/P0")), ElementsAre("MEMCTRL(SB10/P0)"));
  const std::vector<std::string> disks = ChildrenOf(tables.getEntry("PCI", "IO10/C3V0"));
  // Asserted first because taking the last element of an empty list is undefined.
  ASSERT_EQ(disks.size(), 21U);
  EXPECT_EQ(disks.back(), "disk(c1t10d2)");
}

}  // namespace
