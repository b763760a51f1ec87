/*
 * Describes a device tree and its companion sources as JSON, polls them and checks the boards,
 * processors, memory, cards and optical links that come out. Small builders make the nodes, and
 * the fixture's Poll writes them as a tree, resets the tables and runs the stage. Attachment
 * points, processor states and links are described separately and must be in place before the
 * poll. The stage also fills the global card cross-reference, which the card tests read back as
 * strings. Many tests rely on node order, since the first or latest node of a kind can decide the
 * result.
 */
#include "daq/daqKDT.h"
#include "dev/devNetworkXRef.h"
#include "tests/support/descriptions.h"
#include "tests/support/domain_test.h"
#include "tests/support/records.h"

namespace {

using namespace std::string_literals;

constexpr const char* kOneGigabyte = "2147491328, 245760";  // a bank register's two words
constexpr const char* kScsi = R"("class-code": 65536, "device_type": "scsi-2")";
constexpr const char* kEthernet = R"("class-code": 131072, "device_type": "network")";

std::string Cpu(int portId, const std::string& more = "") { return Agent("cpu", portId, more); }

// The registers are spliced in unchanged, two words for each logical bank. Further properties are
// passed without a leading comma, which is added here when needed.
std::string Controller(int portId, const std::string& registers, const std::string& more = "") {
  return Agent(
      "memory-controller", portId,
      R"("logical-bank-ma-regs": [)" + registers + ']' + (more.empty() ? "" : ", " + more));
}

// The "s" suffix makes the second operand a std::string; two plain character pointers could not be
// added.
std::string Nic(const std::string& address) {
  return Node("net", kEthernet + R"(, "local-mac-address": )"s + address);
}

// The four card slots of expander 0, all usable.
std::string CardSlots() {
  // Slots 0 to 3 stand for the cards C3V0, C5V0, C3V1 and C5V1 in that order. A card whose slot
  // has no attachment point is skipped with a warning, so card tests need these.
  return List({Point("hp:e0b1slot0", "pci", ""), Point("hp:e0b1slot1", "pci", ""),
               Point("hp:e0b1slot2", "pci", ""), Point("hp:e0b1slot3", "pci", "")});
}

// Joining address and card lets a test check the number of entries and both halves of each in one
// comparison.
std::vector<std::string> CrossReference() {
  std::vector<std::string> entries;
  entries.reserve(cardXRef.size());
  for (const auto& [address, entry] : cardXRef)
    entries.push_back(address + ' ' + entry.GetIOCardId());
  return entries;
}

class DeviceTreeStage : public DomainTest {
 protected:
  // An empty attachment list is valid input, whereas a missing one would be logged as an error in
  // each test.
  DeviceTreeStage() {
    domain.Write("/var/adm/messages", "");
    domain.Describe("attachments", "[]");
  }

  // Tables and snapshots start afresh so that a test can poll in a loop. Pointers obtained through
  // At belong to the previous tables and must not be kept across a call.
  void Poll(JsonTexts nodes) {
    domain.Describe("devtree", Tree(nodes));
    tables = imcTables();
    snapshots.clear();
    daqKDT().PollDevInfo(&tables, &snapshots);
  }

  const imcEntryBase* At(const char* table, const char* id) const {
    return tables.getEntry(table, id);
  }
  std::string Fields(const char* table, const char* id) const { return FieldsOf(At(table, id)); }
  std::string System(int field) const { return SystemOf(tables)->get(field); }

  imcTables tables;
  std::vector<devQTItem> snapshots;
};

TEST_F(DeviceTreeStage, WithoutItsSourcesItCountsNoProcessorsAndSaysWhy) {
  // An old entry has to vanish even when the tree cannot be read, or interfaces would be matched
  // to cards from an earlier poll.
  cardXRef["stale"] = {};
  domain.Remove("/platform");
  daqKDT().PollDevInfo(&tables);
  EXPECT_THAT(ChildrenOf(SystemOf(tables)), IsEmpty());
  // With no processors found the count is a plain zero, whereas a memory size of zero is shown as
  // unknown.
  EXPECT_EQ(System(imcSystemEntry::CPU_COUNT), "0");
  EXPECT_EQ(System(imcSystemEntry::MEMORY_SIZE), "--");
  EXPECT_THAT(cardXRef, IsEmpty());
  EXPECT_THAT(Logged(), ElementsAre("error: Error while processing cfgadm data: Library error",
                                    "warning: Unable to initialize a kernel device tree",
                                    "warning: di_init() failed"));
}

TEST_F(DeviceTreeStage, ProcessorsGoOnTheBoardThatTheirAgentNumberNames) {
  domain.Describe("processors", R"({"98": 2, "105": 1})");
  domain.Describe("attachments", List({Point("SB3", "sbd", "CPU", R"("time": 1)"),
                                       Point("IO3::cpu1", "sbd", "cpu", R"("condition": 3)")}));
  // The agent number is 32 times the expander plus a position: 98 is 3 * 32 + 2, so SB3/P2, and
  // 105 is 3 * 32 + 9, so IO3/P1. Positions 4 and 10 (100 and 106) belong to no processor. Also
  // ignored are the type "CPU" in capitals, a port id given as text, and the controller at 104,
  // which is on the I/O board.
  Poll({Cpu(105), Cpu(98, R"("name": ["fast", "er"], "implementation#": 21, "manufacturer#": "m",
                            "sparc-version": 9, "clock-frequency": 900000000, "icache-size": 32768,
                            "dcache-size": 1000, "ecache-size": 8388608)"),
        Cpu(96), Cpu(100), Cpu(106), Agent("CPU", 97), Agent("memory-controller", 104),
        Node("cpu", R"("device_type": "cpu", "portid": "one")")});

  EXPECT_THAT(ChildrenOf(SystemOf(tables)), ElementsAre("MCPU(IO3)", "CPU(SB3)"));
  // Children are kept in id order, while the list of names in the board's record follows the order
  // of the nodes, P2 before P0.
  EXPECT_THAT(ChildrenOf(At("CPU", "SB3")), ElementsAre("PROC(SB3/P0)", "PROC(SB3/P2)"));
  EXPECT_EQ(Fields("CPU", "SB3"), "SB3|CPU|--|--|--|SB3/P2, SB3/P0|OK|Thu Jan  1 00:00:01 1970");
  EXPECT_EQ(Fields("MCPU", "IO3"), "IO3|MCPU|IO3/P1|UNKNOWN|UNKNOWN");
  // The clock is in MHz and the caches are in kilobytes, padded to a fixed width: 1000 / 1024
  // gives 0.98. Of a property with several strings the first is used, here "fast".
  EXPECT_EQ(Fields("PROC", "SB3/P2"),
            "SB3/P2|98|21|fast|m|9|   900| 32.00|  0.98|8192.00|ONLINE|UNKNOWN|UNKNOWN");
  EXPECT_EQ(Fields("PROC", "IO3/P1"), "IO3/P1|105|--|--|--|--|--|--|--|--|OFFLINE|FAILED|UNKNOWN");
  EXPECT_EQ(At("PROC", "IO3/P1")->GetPdistr(), "PROC1");
  EXPECT_EQ(System(imcSystemEntry::CPU_COUNT), "3");

  ASSERT_EQ(snapshots.size(), 3U);
  // Processor 105 comes last among the snapshots although its node was the first in the tree.
  EXPECT_EQ(StdoutOf([&] { snapshots.back().Dump(); }),
            "********** devQTItem **********\nQT Type:       QT_CPU\nCPU Number:    105\n"
            "CPU Status:    OFFLINE\nDriver Name:   \nInstance:      0\nHard Err Cnt:  0\n"
            "Soft Err Cnt:  0\nTrans Err Cnt: 0\n*******************************\n");
}

TEST_F(DeviceTreeStage, TheClockIsRoundedOnceAndIsNeverNegative) {
  // 750500000 Hz is 750.5 MHz and rounds up to 751, while 750200000 rounds down to 750. The values
  // from 2400000000 on exceed a signed 32-bit integer and would turn negative if read as one. The
  // text is six characters wide, and a property that is not a number gives "--".
  const std::pair<const char*, const char*> cases[] = {
      {"751000000", "   751"},  {"899990000", "   900"},  {"750200000", "   750"},
      {"750500000", "   751"},  {"1500000000", "  1500"}, {"2400000000", "  2400"},
      {"4294967295", "  4295"}, {"0", "     0"},          {R"("quick")", "--"}};
  for (const auto& [hertz, text] : cases) {
    Poll({Cpu(0, R"("clock-frequency": )"s + hertz)});
    EXPECT_EQ(At("PROC", "SB0/P0")->get(imcCPUEntry::CLOCK_FREQUENCY), text) << hertz;
  }
}

TEST_F(DeviceTreeStage, AControllerGivesTwoBanksOfFourDimms) {
  // Each line naming the DIMM raises its error count, so the repeated line makes it 2.
  domain.Write("/var/adm/messages", "ECC on SB5/P2/B1/D3 \nECC on SB5/P2/B1/D3 \n");
  domain.Describe("attachments", List({Point("SB5::memory", "sbd", "memory")}));
  // Logical banks 0 and 2 form physical bank 0, and 1 and 3 form bank 1. The registers give 1024,
  // 0, 256 and 1024 MB, so bank 0 has 1280, bank 1 has 1024 and the board 2304. Agent 162 is 5 *
  // 32 + 2, hence SB5/P2.
  Poll({Cpu(162), Controller(162, kOneGigabyte + ", 0, 0, 2147485184, 245760, "s + kOneGigabyte,
                             R"("bank-status": ["okay", "okay ", "failed", "okay"],
                                "dimm-status": ["a", "b", "c", "d", "e"])")});

  // The memory's attachment point is the first that passes for the board's.
  EXPECT_EQ(Fields("CPU", "SB5"), "SB5|CPU|2304|SB5/P2|SB5/P2/B0, SB5/P2/B1|SB5/P2|OK|UNKNOWN");
  EXPECT_EQ(Fields("MEMCTRL", "SB5/P2"), "SB5/P2|SB5/P2/B0, SB5/P2/B1|OK|UNKNOWN");
  EXPECT_EQ(Fields("MEMBANK", "SB5/P2/B0"),
            "SB5/P2/B0|1280|SB5/P2/B0/D0, SB5/P2/B0/D1, SB5/P2/B0/D2, SB5/P2/B0/D3|OKAY|FAILED|"
            "SB5/P2|--");
  EXPECT_EQ(Fields("DIMM", "SB5/P2/B0/D1"), "SB5/P2/B0/D1|512|--|B|0");
  // DIMM statuses run on across the banks, four to each, so the fifth, "e", is the first DIMM of
  // bank 1. The list ends there, which leaves D3 with an empty status. Bank 1 has nothing in its
  // first logical bank, so the size of 512 comes from its second.
  EXPECT_EQ(Fields("DIMM", "SB5/P2/B1/D0"), "SB5/P2/B1/D0|512|--|E|0");
  EXPECT_EQ(Fields("DIMM", "SB5/P2/B1/D3"), "SB5/P2/B1/D3|512|--||2");
  // The digits are processor 2, bank 1 and DIMM 3.
  EXPECT_EQ(At("DIMM", "SB5/P2/B1/D3")->GetPdistr(), "DIMM213");
  EXPECT_THAT(ChildrenOf(At("PROC", "SB5/P2")), ElementsAre("MEMCTRL(SB5/P2)"));
  EXPECT_THAT(ChildrenOf(At("MEMCTRL", "SB5/P2")),
              ElementsAre("MEMBANK(SB5/P2/B0)", "MEMBANK(SB5/P2/B1)"));

  // When both logical banks pass POST, here with 1024 and 64 MB, the first gives the DIMMs' size.
  Poll({Controller(0, kOneGigabyte + ", 0, 0, 2147483648, 245760"s,
                   R"("bank-status": ["okay", "absent", "okay"])")});
  // Half of the 1024 MB bank, which shows that the 64 MB one was not used.
  EXPECT_EQ(At("DIMM", "SB0/P0/B0/D0")->get(imcDIMMEntry::TYPE), "512");
}

TEST_F(DeviceTreeStage, ABankRegisterGivesItsSize) {
  // Compared with the 1024 MB of the usual pair, a first word without its extra 7680 gives 64.
  // Lowering the second word by 16384 halves the size to 512, and lowering it again leaves a
  // third, 341, with the fraction dropped. If the top bit of the first word is clear, the second
  // word is absent or the values are text, the size is 0.
  const std::pair<const char*, const char*> cases[] = {
      {"2147483648, 245760", "64"}, {"2147491328, 229376", "512"}, {"2147491328, 212992", "341"},
      {"2147484160, 0", "8"},       {"4294967295, -1", "262144"},  {"7680, -1", "0"},
      {"2147491328", "0"},          {R"("high", "low")", "0"}};
  for (const auto& [words, megabytes] : cases) {
    Poll({Controller(0, words)});
    EXPECT_EQ(At("MEMBANK", "SB0/P0/B0")->get(imcMemoryBankEntry::MEMORY_SIZE), megabytes) << words;
    EXPECT_EQ(At("CPU", "SB0")->get(imcCPUMemBrdEntry::MEMORY_SIZE), megabytes) << words;
    // No bank status is given, so no bank has passed its test and the DIMM size stays unknown even
    // where the bank size is known.
    EXPECT_EQ(At("DIMM", "SB0/P0/B0/D0")->get(imcDIMMEntry::TYPE), "UNKNOWN");
  }
  // The last case leaves a total of zero, which the system record shows as unknown although the
  // board shows "0".
  EXPECT_EQ(System(imcSystemEntry::MEMORY_SIZE), "--");
}

TEST_F(DeviceTreeStage, StatusesMayComeAsCharacters) {
  // A zero ends each status. Two zeros in a row make the second status empty, so bank 0 takes the
  // first and third. Of a larger integer only the low byte counts: 363 is 256 + 107, and 107 is
  // "k".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bytes": "6f6b617900006e6f21"})", "OKAY|NO!"}, {"[111, 363, 0, 0, 120]", "OK|X"}};
  for (const auto& [statuses, texts] : cases) {
    Poll({Controller(0, "", R"("bank-status": )"s + statuses)});
    EXPECT_THAT(Fields("MEMBANK", "SB0/P0/B0"), HasSubstr('|' + (texts + "|SB0/P0|"s)));
  }
}

TEST_F(DeviceTreeStage, InterleavedBoardsKeepTheirOwnMemory) {
  // Controller 1 belongs to SB0 but comes after the nodes of SB1. Its 1024 MB must be added to
  // what SB0 already has, giving 2048, and not to the 64 MB of the board last seen.
  Poll({Controller(0, kOneGigabyte), Cpu(32), Controller(32, "2147483648, 245760"),
        Controller(1, kOneGigabyte)});
  EXPECT_EQ(At("CPU", "SB0")->get(imcCPUMemBrdEntry::MEMORY_SIZE), "2048");
  EXPECT_EQ(At("CPU", "SB1")->get(imcCPUMemBrdEntry::MEMORY_SIZE), "64");
  EXPECT_EQ(System(imcSystemEntry::MEMORY_SIZE), "2112");
  // The DIMM's physical parent is its own board, even though its controller hangs under a
  // processor of SB1 in the tree.
  EXPECT_EQ(At("DIMM", "SB0/P1/B0/D0")->GetPVParent(), "CPU(SB0)");
  // A controller goes under the latest processor, whatever its board, and before any under nothing.
  EXPECT_THAT(ChildrenOf(At("PROC", "SB1/P0")), ElementsAre("MEMCTRL(SB0/P1)", "MEMCTRL(SB1/P0)"));
}

TEST_F(DeviceTreeStage, ARepeatedPortIdIsPassedOverWhole) {
  // The second processor 0 must neither rename the first nor become the latest processor,
  // otherwise controller 1 would be filed under it. The second controller 0 must not add its 1024
  // MB again.
  Poll({Cpu(0, R"("name": "first")"), Controller(0, kOneGigabyte), Cpu(1), Cpu(0, R"("name": "x")"),
        Controller(0, kOneGigabyte), Controller(1, ""), Cpu(8), Cpu(8)});
  EXPECT_EQ(Fields("CPU", "SB0"),
            "SB0|CPU|1024|SB0/P0, SB0/P1|SB0/P0/B0, SB0/P0/B1, SB0/P1/B0, SB0/P1/B1|"
            "SB0/P0, SB0/P1|UNKNOWN|UNKNOWN");
  EXPECT_EQ(At("PROC", "SB0/P0")->get(imcCPUEntry::MODULE_TYPE), "first");
  EXPECT_THAT(ChildrenOf(At("PROC", "SB0/P1")), ElementsAre("MEMCTRL(SB0/P1)"));
  EXPECT_THAT(ChildrenOf(At("MCPU", "IO0")), ElementsAre("PROC(IO0/P0)"));
  // Agents 0, 1 and 8 are counted once each.
  EXPECT_EQ(System(imcSystemEntry::CPU_COUNT), "3");
  EXPECT_EQ(snapshots.size(), 3U);
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(DeviceTreeStage, ALeafsFirstFunctionIsTheCardAndTheOthersAddToIt) {
  // The board's type comes from its attachment point, and the card's state and time from the point
  // for slot 3, which is C5V1.
  domain.Describe("attachments", List({Point("IO0", "sbd", "XPCI"),
                                       Point("hp:e0b1slot3", "pci", "", R"("time": 1)")}));
  // The first leaf and the one named "again" are the same card. The plain node and the bridge are
  // not functions, but the search goes on below the bridge. 500000 is not a slot address and 30 is
  // not a leaf's number, so those two nodes give no card. Agent 60 is on expander 1 and gives a
  // board without cards.
  Poll({Leaf("pci@1d,700000", 29,
             {Node("plain", ""),
              Node("bridge", R"("class-code": 394240)",
                   {Node("scsi", kScsi + R"(, "name": "n", "manufacturer": "f", "model": "m",
                                           "version": "v", "revision-id": 1, "vendor-id": 4660)"s),
                    Node("scsi", kScsi), Nic(R"({"bytes": "0200000a00ff"})"), Cpu(8)})}),
        Leaf("pci@1c,500000", 28, {Node("scsi", kScsi), Cpu(9)}),
        Leaf("pci@1e,600000", 30, {Node("scsi", kScsi)}), Leaf("pci@3c,600000", 60, {}),
        Leaf("again@1d,700000", 29, {Node("display", R"("class-code": 196608)")})});

  // The second SCSI function adds nothing, since its type and class are already listed. The
  // display function has a class but no device type. Name, maker and model come from the first
  // function and are not overwritten.
  EXPECT_EQ(Fields("PCI", "IO0/C5V1"),
            "IO0/C5V1|scsi-2, network|"
            "Mass Storage Controller(SCSI), Network Controller(Ethernet), Display Controller|"
            "OK|Thu Jan  1 00:00:01 1970|n|f|m|v|1|4660");
  // IO1 has no attachment point, so its type falls back to "HPCI" and its state is unknown.
  EXPECT_EQ(Fields("HPCI", "IO0"), "IO0|XPCI|OK|UNKNOWN|IO0/C5V1");
  EXPECT_EQ(Fields("HPCI", "IO1"), "IO1|HPCI|UNKNOWN|UNKNOWN|--");
  // The nodes below a leaf are the leaf's alone; those below any other "pci" node are not.
  EXPECT_THAT(ChildrenOf(At("MCPU", "IO0")), ElementsAre("PROC(IO0/P1)"));
  EXPECT_THAT(CrossReference(), ElementsAre("2:0:0:a:0:ff IO0/C5V1"));
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(DeviceTreeStage, EachFunctionOfAnUnusableSlotIsSkippedWithAWarning) {
  // Slot 0 has no attachment point at all, slot 1 holds an unconfigured card and slot 2 is empty.
  // The first case has its own message; the other two share one.
  domain.Describe("attachments", List({Point("hp:e0b1slot1", "pci", "", R"("occupant": 4)"),
                                       Point("hp:e0b1slot2", "pci", "", R"("receptacle": 1)")}));
  const std::string nic = Nic("[1, 2, 3, 4, 5, 6]");
  // Slot 0 gets two functions to show that the warnings are given for each function, not once for
  // the card.
  Poll({Leaf("pci@1c,600000", 28, {nic, nic}), Leaf("pci@1c,700000", 28, {nic}),
        Leaf("pci@1d,600000", 29, {nic})});

  const std::string unknown = "warning: Found node with no configuration information: ";
  const std::string unusable = "warning: Found node for an empty receptacle or unconfigured card: ";
  const std::string skipping = "warning: Skipping this device tree node";
  EXPECT_THAT(Logged(),
              ElementsAre(unknown + "IO0/C3V0", skipping, unknown + "IO0/C3V0", skipping,
                          unusable + "IO0/C5V0", skipping, unusable + "IO0/C3V1", skipping));
  // The board record is still made, but an Ethernet address must not be entered for a skipped
  // card, or an interface would be assigned to a card that has no record.
  EXPECT_THAT(ChildrenOf(At("HPCI", "IO0")), IsEmpty());
  EXPECT_THAT(cardXRef, IsEmpty());
}

TEST_F(DeviceTreeStage, OnlySixIntegersAreAnEthernetAddressAndTheLaterCardWins) {
  // 262 is 256 + 6 and only the low byte counts, so the first address equals the one on the second
  // card and is then taken over by it. Lists of five or seven integers are rejected, not padded or
  // cut.
  domain.Describe("attachments", CardSlots());
  Poll({Leaf("pci@1c,600000", 28,
             {Nic("[1, 2, 3, 4, 5, 262]"), Nic("[1, 2, 3, 4, 5]"), Nic("[9, 2, 3, 4, 5, 6, 7]"),
              Nic(R"(["a", "b", "c", "d", "e", "f"])")}),
        Leaf("pci@1c,700000", 28, {Nic("[1, 2, 3, 4, 5, 6]")})});
  EXPECT_THAT(CrossReference(), ElementsAre("1:2:3:4:5:6 IO0/C5V0"));
}

TEST_F(DeviceTreeStage, OfAPairOfCardsTheLowerLosesItsPosition) {
  // Without the interconnect chip, slots 0 and 2 form a pair, as do 1 and 3, while 0 and 1 do not.
  // With the chip slot 0 also pairs with 1 and with 3, and the order of the leaves matters: 0
  // followed by 2 loses its position, but 2 followed by 0 keeps both.
  const struct {
    bool interconnect;
    int firstSlot, secondSlot;
    const char* positions;
  } cases[] = {{false, 0, 2, "null IOSLOT2"},    {false, 3, 1, "IOSLOT3 null"},
               {false, 0, 1, "IOSLOT0 IOSLOT1"}, {true, 1, 0, "IOSLOT1 null"},
               {true, 0, 3, "null IOSLOT3"},     {true, 2, 0, "IOSLOT2 IOSLOT0"},
               {true, 1, 3, "IOSLOT1 IOSLOT3"},  {true, 0, 2, "null IOSLOT2"}};
  // Even slots use 600000 and odd ones 700000, and each two slots share an agent number: slot 3
  // gives 28 + 1 = 29 with 700000, which is C5V1.
  const auto leaf = [](int slot) {
    return Leaf(std::to_string(slot) + (slot % 2 == 0 ? ",600000" : ",700000"), 28 + slot / 2,
                {Node("scsi", kScsi)});
  };
  const std::array ids{"IO0/C3V0", "IO0/C5V0", "IO0/C3V1", "IO0/C5V1"};
  const auto position = [&](int slot) { return At("PCI", *(ids.begin() + slot))->GetPdistr(); };
  domain.Describe("attachments", CardSlots());
  for (const auto& [interconnect, firstSlot, secondSlot, positions] : cases) {
    // Agent 30 is on expander 0 with the cards, while 62 is on expander 1. So the tree always has
    // a chip, and only its board differs.
    Poll({leaf(firstSlot), leaf(secondSlot), Agent("qci", interconnect ? 30 : 62)});
    EXPECT_EQ(position(firstSlot) + ' ' + position(secondSlot), positions);
    EXPECT_EQ(At("HPCI", "IO0") == nullptr, interconnect);
  }
}

TEST_F(DeviceTreeStage, AChipsLinksGiveItsOpticalCards) {
  const auto link = [](int number) {
    return R"({"portId": 61, "portNumber": )" + std::to_string(number) + '}';
  };
  // Link 0 gives the card PAR0, and links 1 and 2 together give PAR1; link 1 alone gives none.
  // When both cards exist, PAR0 becomes a PARD without a position, and a lone card is a PARS with
  // its own.
  const std::pair<std::string, const char*> cases[] = {
      {List({link(0), link(1), link(2)}), "2 PARD(IO1/PAR0)@null PARS(IO1/PAR1)@PAR1"},
      {List({link(0)}), "1 PARS(IO1/PAR0)@PAR0"},
      {List({link(1), link(2)}), "1 PARS(IO1/PAR1)@PAR1"},
      {List({link(1)}), "0"},
  };
  for (const auto& [links, expected] : cases) {
    domain.Describe("links", R"({"chips": [{"portId": 61}], "links": )" + links + '}');
    Poll({Agent("qci", 61)});
    std::string cards = At("QCI", "IO1/QCI")->get(imcQCIEntry::NUMBER_OF_PAROLIS);
    // Walks the board's children from the first through its brothers, appending type, id and
    // position, so an unexpected extra card would show too.
    for (auto* card = At("QPCI", "IO1")->GetChild(); card != nullptr; card = card->GetBrother()) {
      cards += ' ' + card->MkNodeName() + '@' + card->GetPdistr();
    }
    EXPECT_EQ(cards, expected);
  }
}

TEST_F(DeviceTreeStage, ASecondChipReplacesTheChipRecordButNotACard) {
  // Both chips are on IO1. Chip 61 has one link and makes PAR0 as a single card. Chip 62 has link
  // 0, the default port number, and link 2, and would make PAR0 again with the status "Down"; the
  // first card must survive while PAR1 is added.
  domain.Describe("links", R"({"chips": [{"portId": 61}, {"portId": 62}],
      "links": [{"portId": 61, "status": "Up", "validity": "Valid",
                 "rmtPortId": 93, "rmtPortNum": 2},
                {"portId": 62, "status": "Down"}, {"portId": 62, "portNumber": 2}],
      "routes": [{"portId": 61, "clusterMembers": "dom-b"}]})");
  Poll({Agent("qci", 61, R"("name": "first")"), Agent("qci", 62, R"("compatible": ["a", "b"])")});
  EXPECT_EQ(Fields("PAR", "IO1/PAR0"), "IO1/PAR0|SINGLE|0|VALID|UP|2|93|dom-b");
  EXPECT_EQ(Fields("QPCI", "IO1"), "IO1|QPCI|UNKNOWN|UNKNOWN|IO1/PAR0, IO1/PAR1");
  // The missing name shows that the record of the first chip was replaced, not merged.
  EXPECT_EQ(Fields("QCI", "IO1/QCI"), "IO1/QCI|--|a|2");

  // A chip whose links cannot be read still gets its record, with zero cards.
  domain.Remove("/platform/links.json");
  Poll({Agent("qci", 61)});
  EXPECT_EQ(Fields("QCI", "IO1/QCI"), "IO1/QCI|--|--|0");
}

}  // namespace
