#include "tests/support/records.h"
#include "tests/support/domain_test.h"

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

// A label that outgrew its kind's width would push its value out of the column.
template <class Entry>
void ExpectOneColumn() {
  const Entry record;
  const std::vector<std::string> lines = Lines(StdoutOf([&] { record.Dump(); }));
  for (int field = 0; field < record.GetFieldCount(); ++field) {
    const std::string& line = lines.at(static_cast<std::size_t>(field) + 1);
    EXPECT_EQ(line.substr(Entry::kind.labelWidth - 1), ' ' + record.get(field)) << line;
  }
}

template <class... Entries>
void ExpectOneColumnEach() {
  (ExpectOneColumn<Entries>(), ...);
}

TEST(Record, EveryKindDumpsInOneColumn) {
  ExpectOneColumnEach<imcSystemEntry, imcCPUMemBrdEntry, imcPCIBrdEntry, imcQIBrdEntry,
                      imcDualCPUBrdEntry, imcPCICardEntry, imcParoliCardEntry, imcQCIEntry,
                      imcCPUEntry, imcMemoryCtrlrEntry, imcMemoryBankEntry, imcDIMMEntry,
                      imcDiskEntry, imcTapeEntry, imcNetworkEntry>();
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
