#include <sstream>

#include "tests/support/domain_test.h"
#include "tests/support/records.h"

namespace {

TEST(SortKey, DropsSlashesAndPadsNumbers) {
  const std::pair<const char*, const char*> cases[] = {{"SB3/P12", "SB0003P0012"},
                                                       {"c1t0d0", "c0001t0000d0000"},
                                                       {"1/2", "00010002"},
                                                       {"00001", "00001"},
                                                       {"--", "--"},
                                                       {"", ""}};
  for (const auto& [text, key] : cases) EXPECT_EQ(imcEntryBase::get_sort_key_1(text), key) << text;
}

TEST(Record, AppendsToListsAndSkipsWhatOccursAlready) {
  imcEntryBase record;
  EXPECT_EQ(record.get(0), "");
  record.put(0, "--");
  record.append_unique(0, "-");
  EXPECT_EQ(record.get(0), "--");

  record.append(0, "SB3");
  record.append(0, "SB5");
  for (const char* item : {"SB3", "B5", "", "IO1"}) record.append_unique(0, item);
  record.append(0, "");
  EXPECT_EQ(record.get(0), "SB3, SB5, IO1, ");
}

TEST(Record, TakesItsOwnFieldsAsValues) {
  imcEntryBase record;
  for (const int index : {2, 3, 4}) record.put(index, "SB" + std::to_string(index));
  record.put(1, record.get(3));
  record.append(0, record.get(2));
  record.append(0, record.get(0));
  record.append_unique(-1, record.get(4));
  EXPECT_EQ(record.get(1), "SB3");
  EXPECT_EQ(record.get(0), "SB2, SB2");
  EXPECT_EQ(record.get(-1), "SB4");

  imcQCIEntry chip;
  chip.Fill({{imcQCIEntry::NAME, "short"}, {imcQCIEntry::COMPATIBLE, "a text that is longer"}});
  chip.Fill({{imcQCIEntry::NAME, chip.getValue(imcQCIEntry::COMPATIBLE)},
             {imcQCIEntry::COMPATIBLE, chip.getValue(imcQCIEntry::NAME)}});
  EXPECT_EQ(FieldsOf(&chip), "--|a text that is longer|short|--");
}

TEST(Record, OnlyStoringTheIdentitySetsTheSortKey) {
  imcDiskEntry disk;
  disk.putValue(imcDiskEntry::PATH, "/a");
  EXPECT_EQ(disk.GetSortKey(), "");
  EXPECT_EQ(disk.MkNodeName(), "disk(--)");

  disk.putValue(imcDiskEntry::DEVICE_ID, "c0");
  disk.appendValue(imcDiskEntry::DEVICE_ID, "c1");
  EXPECT_EQ(disk.GetSortKey(), "c0000");
  EXPECT_EQ(disk.MkNodeName(), "disk(c0, c1)");
  EXPECT_EQ(disk.GetFieldName(-1), "");
  EXPECT_EQ(disk.GetFieldName(13), "");
}

TEST(Record, ChildrenStayInOrderWithTheNewestFirstAmongEquals) {
  imcEntryBase parent;
  std::array<imcTapeEntry, 6> children;
  const std::array ids{"B1", "A1", "C1", "B01", "A01", "B2"};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    children[i].putValue(imcTapeEntry::DEVICE_ID, ids[i]);
    imcEntryBase::SetLink(nullptr, &children[i]);
    imcEntryBase::SetLink(&parent, &children[i]);
    imcEntryBase::SetLink(&parent, nullptr);
  }
  EXPECT_THAT(ChildrenOf(&parent), ElementsAre("tape(A01)", "tape(A1)", "tape(B01)", "tape(B1)",
                                               "tape(B2)", "tape(C1)"));
}

TEST(Record, TreePropertyNamesRelativesAndAttributes) {
  imcEntryBase record;
  EXPECT_EQ(record.GetTreeProp(), "bad key(bad key):null:null:0:0:-:null:null:null:null:null");

  imcTapeEntry child;
  imcCPUEntry brother;
  child.SetEntryNo(7);
  brother.SetEntryNo(12);
  record.SetChild(&child);
  record.SetBrother(&brother);
  record.SetImageName("image");
  record.SetPdistr("place");
  record.SetViewPoints("a:b");
  record.SetPVParent(&brother);
  record.SetLinkTo("link");
  record.SetHasMenu("menu");
  EXPECT_EQ(record.GetTreeProp(),
            "bad key(bad key):tape:PROC:7:12:image:place:a:b:PROC(--):link:menu");
}

TEST(Record, CardsHaveNodeNamesOfTheirOwn) {
  for (const auto& [id, name] : {std::pair{"IO3/C5V0", "C5V(IO3/C5V0)"},
                                 {"C5V C3V", "C3V(C5V C3V)"},
                                 {"other", "PCI(other)"}}) {
    imcPCICardEntry card;
    card.putValue(imcPCICardEntry::CARD_ID, id);
    EXPECT_EQ(card.MkNodeName(), name);
  }
  for (const auto& [type, name] : {std::pair{"DOUBLE", "PARD(--)"}, {"double", "PARS(--)"}}) {
    imcParoliCardEntry card;
    card.putValue(imcParoliCardEntry::TYPE, type);
    EXPECT_EQ(card.MkNodeName(), name);
  }
}

TEST(Record, DumpsWithItsKindsLabels) {
  imcQCIEntry chip;
  chip.putValue(imcQCIEntry::NUMBER_OF_PAROLIS, "2");
  EXPECT_EQ(StdoutOf([&] { chip.Dump(); }),
            "********** imcQCIEntry **********\n"
            "QCI_ID:       --\n"
            "NAME:         --\n"
            "COMPATIBLE:   --\n"
            "PAROLI_COUNT: 2\n"
            "***************************************\n\n");
}

// The labels are given in order, with a blank between them; the values begin in that column.
template <class Entry>
void ExpectDump(std::size_t column, const std::string& labels) {
  const Entry record;
  std::istringstream words(labels);
  std::string rows;
  int field = 0;
  for (std::string label; words >> label; ++field) {
    label += ':';
    label.resize(column, ' ');
    rows += label + record.get(field) + '\n';
  }
  EXPECT_THAT(StdoutOf([&] { record.Dump(); }), HasSubstr("*\n" + rows + '*'));
}

TEST(Record, EveryKindDumpsItsLabelsInOneColumn) {
  ExpectDump<imcSystemEntry>(16,
                             "MACHINE PLATFORM HOSTNAME SERIAL_NUMBER OS OS_VERSION ARCHITECTURE "
                             "TIMESTAMP DISK_COUNT MEMORY_COUNT CPU_COUNT TAPE_COUNT CHANGE_COUNT");
  ExpectDump<imcCPUMemBrdEntry>(15,
                                "BOARD_NUMBER BOARD_TYPE MEMORY_SIZE MEMORY_CTRLRS MEMORY_BANKS "
                                "CPU_LIST BOARD_STATE LAST_CHANGE");
  ExpectDump<imcPCIBrdEntry>(15, "BOARD_NUMBER BOARD_TYPE BOARD_STATE LAST_CHANGE IO_CARDS");
  ExpectDump<imcQIBrdEntry>(15, "BOARD_NUMBER BOARD_TYPE BOARD_STATE LAST_CHANGE IO_CARDS");
  ExpectDump<imcDualCPUBrdEntry>(15, "BOARD_NUMBER BOARD_TYPE CPU_LIST BOARD_STATE LAST_CHANGE");
  ExpectDump<imcPCICardEntry>(14,
                              "CARD_ID DEVICE_TYPE DEVICE_CLASS BOARD_STATE LAST_CHANGE NAME "
                              "MANUFACTURER MODEL VERSION REVISION_ID VENDOR_ID");
  ExpectDump<imcParoliCardEntry>(20,
                                 "CARD_ID TYPE LINK_NUMBER LINK_VALIDITY LINK_STATUS "
                                 "REMOTE_LINK_NUMBER REMOTE_PORTID REMOTE_CLUSTER");
  ExpectDump<imcQCIEntry>(14, "QCI_ID NAME COMPATIBLE PAROLI_COUNT");
  ExpectDump<imcCPUEntry>(
      17,
      "CPU_ID CPU_NUMBER MODULE_REV MODULE_TYPE MANUFACTURER SPARC_VER CLOCK_FREQ INST_CACHE_SIZE "
      "DATA_CACHE_SIZE EXT_CACHE_SIZE STATUS DR_STATE LAST_CHANGE");
  ExpectDump<imcMemoryCtrlrEntry>(15, "CONTROLLER_ID MEMORY_BANKS STATE LAST_CHANGE");
  ExpectDump<imcMemoryBankEntry>(
      17, "BANK_ID MEMORY_SIZE DIMM_LIST LB0_POST_STATUS LB1_POST_STATUS CPU_ID SEEPROM_ID");
  ExpectDump<imcDIMMEntry>(14, "DIMM_ID TYPE SEEPROM_ID STATE MEMORY_ERROR");
  ExpectDump<imcDiskEntry>(14,
                           "DEVICE_ID CARD_ID ENCL_NAME PATH BLOCK_SIZE BLOCK_COUNT BLOCK_AVAIL "
                           "FILE_COUNT FILE_AVAIL STATUS HARD_ERRORS SOFT_ERRORS TRANS_ERRORS");
  ExpectDump<imcTapeEntry>(13, "DEVICE_ID CARD_ID PATH DEVICE_NAME STATUS TAPE_ERROR");
  ExpectDump<imcNetworkEntry>(
      15, "IF_NAME CARD_ID HOST_NAME ETHERNET_ADDR IP_ADDR STATUS NETWORK_ERROR");
}

using SystemRecord = DomainTest;

TEST_F(SystemRecord, TakesTheHostsNamesAndKeepsItsIdentity) {
  domain.Describe("host", R"({"sysname": "X", "release": "1.4", "version": "v", "machine": "m",
                              "architecture": "a", "hostname": ")" +
                              std::string(300, 'h') + "\"}");
  imcSystemEntry system;
  EXPECT_THAT(
      FieldsOf(&system),
      testing::MatchesRegex(R"(m\|Corvane\|h{199}\|\|X1\.4\|v\|a\|.{20}[0-9]{4}(\|--){4}\|0)"));

  system.putValue(imcSystemEntry::MACHINE, "other");
  EXPECT_EQ(system.GetSortKey(), "system");
  EXPECT_EQ(system.Index(), "system");
}

}  // namespace
