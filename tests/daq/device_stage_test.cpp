/*
 * Builds a small domain out of device links and JSON descriptions, runs the device polling step
 * over it and compares the resulting records, tree, counts, snapshots and log lines with what is
 * expected. A test first queues its disks and tapes, which creates the links at once but only
 * collects the descriptions; polling then writes the collected text and fills the tables. So
 * devices have to be added before the poll. The network description and the shared card
 * cross-reference are set directly by the tests that need them.
 */
#include "daq/daqDEV.h"
#include "tests/support/domain_test.h"
#include "tests/support/records.h"

namespace {

// One card, IO0/C3V0, which these links pass through.
class DeviceStage : public DomainTest {
 protected:
  // The first address maps to IO0/C3V0, which the fixture puts in the tables. The second maps to
  // IO0/C3V1, a valid card id for which no record exists here.
  static constexpr const char* kOnCard = "../../devices/pci@1c,600000/";
  static constexpr const char* kOnNoCard = "../../devices/pci@1d,600000/";

  // The enclosure lines give a name, a node and its two ports, so sd@wA1 and sd@wB1 are two paths
  // to one disk. Instance 7 of "sd" belongs to the wA1 path only.
  DeviceStage() {
    domain.Write("/etc/path_to_inst", "\"/pci@1c,600000/sd@wA1\" 7 \"sd\"\n");
    domain.Write("/var/adm/messages", "");
    domain.Write("/tmp/tallymod_enclosures.txt", "box\nnode\nwA\nwB\n");
    domain.Describe("kstats", "[]");
    domain.Describe("network", "{}");
    // The cross-reference is global, so entries from an earlier test would otherwise give
    // interfaces a card here.
    cardXRef.clear();
  }

  // The comma is written before each description but the first, so the collected text becomes a
  // valid JSON object once Poll adds the braces.
  void AddDevice(const std::string& path, const std::string& target, const char* json = "{}") {
    domain.Link(path, target);
    devices += (devices.empty() ? "\"" : ", \"") + path + "\": " + json;
  }

  // For c1t0d0 and sd@wA1 the link is c1t0d0s2 and the target ends in sd@wA1:c,raw. The record
  // drops both the slice and everything from the colon on.
  void AddDisk(const std::string& name, const std::string& node, const char* bus = kOnCard,
               const char* json = "{}") {
    AddDevice("/dev/rdsk/" + name + "s2", bus + node + ":c,raw", json);
  }

  // Only the name with "n" leads to a device. The record still carries the plain name, so
  // AddTape("1") is looked up as "1".
  void AddTape(const std::string& name, const char* bus = kOnCard) {
    domain.Link("/dev/rmt/" + name, "rewinding");
    AddDevice("/dev/rmt/" + name + 'n', bus + ("st@" + name) + ":n",
              R"({"tape_status": 0, "tape_name": "T"})");
  }

  void Poll() {
    domain.Describe("devices", '{' + devices + '}');
    daqDEV().PollDevInfo(&tables, &snapshots);
  }

  std::string System(int field) const { return SystemOf(tables)->get(field); }

  std::string devices;
  imcTables tables;
  // Declared after the tables because its initializer adds to them. The pointer must stay valid
  // while polling adds further records.
  const imcEntryBase* card = &tables.Add<imcPCICardEntry>("IO0/C3V0");
  std::vector<devQTItem> snapshots;
};

TEST(CardId, ComesFromTheFirstLeafAddressInTheLink) {
  // The hexadecimal number before the comma gives expander and bus: 9c is 156, or 4 * 32 + 28,
  // hence IO4 and V0, while 1d ends in V1. After the comma, 600000 means C3 and 700000 means C5. A
  // number too large for the field must not wrap round to a valid one, as 10000001c would to 1c.
  const std::pair<const char*, const char*> cases[] = {
      {"/devices/pci@1c,600000/sd@0", "IO0/C3V0"},
      {"/devices/pci@1D,700000/sd@0", "IO0/C5V1"},
      {"/top@0/pci@9c,700000/sd@w600000", "IO4/C5V0"},
      {"/pci@1c,600000/ssd@w2100002037000001", "IO0/C3V0"},
      {"3d,600000", "IO1/C3V1"},
      {"/pci@1c600000", ""},
      {"/pci@1e,600000", ""},
      {"/pci@10000001c,600000", ""},
      {"/pci@1c,500000", ""},
      {"600000", ""},
      {"@700000", ""},
      {"", ""},
  };
  for (const auto& [link, id] : cases) EXPECT_EQ(daqDEV::GetCardId(link), id) << link;
}

TEST_F(DeviceStage, TwoPathsToOneNodeAreOneDiskWithTheFirstPathsFigures) {
  // The module is the driver name "sd" with "err" added, and the instance is the one listed for
  // the wA1 path. The transport count does not fit a signed 32-bit integer.
  domain.Describe("kstats", R"([{"module": "sderr", "instance": 7,
      "values": {"Hard Errors": 1, "Soft Errors": 2, "Transport Errors": 3000000000}}])");
  AddDisk("c1t0d0", "sd@wA1", kOnCard, R"({"fs": {"fragment_size": 512, "blocks": 5000000000,
      "free_blocks": 4, "files": 3, "free_files": 2}})");
  // Neither sd@0 nor sd@1 has a port name, so they must not be taken for partners of each other.
  // The failed open of c4t0d0 does not show, because the merged record keeps the status of c1t0d0.
  AddDisk("c2t0d0", "sd@0");
  AddDisk("c3t0d0", "sd@1");
  AddDisk("c4t0d0", "sd@wB1", kOnNoCard, R"({"open_error": "EIO"})");
  AddDisk("c5t0d0", "sd@wB2");
  Poll();

  EXPECT_THAT(ChildrenOf(card),
              ElementsAre("disk(c1t0d0, c4t0d0)", "disk(c2t0d0)", "disk(c3t0d0)", "disk(c5t0d0)"));
  EXPECT_EQ(FieldsOf(tables.getEntry("disk", "c1t0d0")),
            "c1t0d0, c4t0d0|IO0/C3V0|box|/pci@1c,600000/sd@wA1, /pci@1d,600000/sd@wB1|"
            "512|5000000000|4|3|2|OK|1|2|3000000000");
  EXPECT_EQ(System(imcSystemEntry::DISK_COUNT), "4");
  EXPECT_THAT(Logged(), IsEmpty());
  // Five links make four disks, and a snapshot is taken per disk, not per path.
  ASSERT_EQ(snapshots.size(), 4U);
  EXPECT_THAT(StdoutOf([&] { snapshots[0].Dump(); }),
              HasSubstr("QT_DSK_ERRCNT\nCPU Number:    0\nCPU Status:    \nDriver Name:   sd\n"
                        "Instance:      7\nHard Err Cnt:  1\nSoft Err Cnt:  2\n"
                        "Trans Err Cnt: 3000000000\n"));
}

// Here the first path lacks the card. It must not claim the second as its partner before being
// rejected, or the disk would be lost altogether.
TEST_F(DeviceStage, APathWithoutACardIsReportedAndLeavesItsPartnerAlone) {
  AddDisk("c1t0d0", "sd@wA1", kOnNoCard);
  AddDisk("c2t0d0", "sd@wB1");
  Poll();
  EXPECT_THAT(ChildrenOf(card), ElementsAre("disk(c2t0d0)"));
  EXPECT_EQ(System(imcSystemEntry::DISK_COUNT), "1");
  EXPECT_THAT(Logged(),
              ElementsAre("warning: Cannot process an entry for the disk table",
                          "warning: Unable to match the disk to an IO Card in this domain",
                          "warning: Disk Device Name: c1t0d0s2"));
}

TEST_F(DeviceStage, OfTwoDevicesWithOneSortKeyTheFirstStays) {
  AddDisk("c0t00d0", "sd@0");
  AddDisk("c0t0d0", "sd@wA1");  // passed over, without taking the next as its partner
  AddDisk("c1t0d0", "sd@wB1");
  for (const char* name : {"01", "02", "1"}) AddTape(name);
  // An interface without an Ethernet address is looked up under the empty string, so this entry
  // puts net1 on the card.
  cardXRef[""] = devNetworkXRef("", "IO0/C3V0");
  domain.Describe("network", R"({"interfaces": [{"name": "net1"}, {"name": "net01"}]})");
  Poll();

  EXPECT_THAT(ChildrenOf(card), ElementsAre("tape(01)", "tape(02)", "disk(c0t00d0)", "disk(c1t0d0)",
                                            "network(net1)"));
  EXPECT_EQ(System(imcSystemEntry::DISK_COUNT), "2");
  EXPECT_EQ(System(imcSystemEntry::TAPE_COUNT), "2");
  // Both snapshots come from the disks; tapes and interfaces add none.
  EXPECT_EQ(snapshots.size(), 2U);
  EXPECT_THAT(Logged(), IsEmpty());
}

// Unlike a disk, a tape with no matching card keeps its record and is counted, without a warning.
// Tape 1 even shows the id of its absent card, while tape 2 has an empty one.
TEST_F(DeviceStage, ATapeIsFiledWithOrWithoutACardButOnceForARunOfOneUnit) {
  AddTape("0");
  AddTape("00000");  // another sort key, but the same unit
  AddTape("1", kOnNoCard);
  AddTape("2", "/elsewhere/");
  Poll();
  EXPECT_THAT(ChildrenOf(card), ElementsAre("tape(0)"));
  EXPECT_EQ(FieldsOf(tables.getEntry("tape", "1")),
            "1|IO0/C3V1|/devices/pci@1d,600000/st@1|T|OK|0");
  EXPECT_EQ(FieldsOf(tables.getEntry("tape", "2")), "2||/elsewhere/st@2|T|OK|0");
  EXPECT_EQ(System(imcSystemEntry::TAPE_COUNT), "3");
}

// The lookup goes from the IP address to the host dom-a, then to its Ethernet address. That is
// written without leading zeros, 02 becoming 2, because the cross-reference uses this form as its
// key.
TEST_F(DeviceStage, AnInterfaceFindsItsCardByItsEthernetAddress) {
  cardXRef["2:0:0:0:0:1"] = devNetworkXRef("2:0:0:0:0:1", "IO0/C3V0");
  domain.Describe("network", R"({
      "interfaces": [{"name": "lo0"}, {"name": "lo0:1"}, {"name": "net0", "address": "192.0.2.1"}],
      "hosts": {"192.0.2.1": "dom-a"}, "ethers": {"dom-a": "02:00:00:00:00:01"}})");
  Poll();
  EXPECT_THAT(ChildrenOf(card), ElementsAre("network(net0)"));
  EXPECT_EQ(FieldsOf(card->GetChild()), "net0|IO0/C3V0|dom-a|2:0:0:0:0:1|192.0.2.1|OK|");
  EXPECT_EQ(FieldsOf(tables.getEntry("network", "lo0:1")), "lo0:1|--|||0.0.0.0|OK|");
  EXPECT_EQ(tables.getEntry("network", "lo0"), nullptr);
  // Looking up lo0:1, which has no Ethernet address, must not insert an empty entry as a map's
  // subscript operator would.
  EXPECT_EQ(cardXRef.size(), 1U);
}

}  // namespace
