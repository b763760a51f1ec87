/*
 * Checks how a disk's name and link are taken apart, and how a scan of the disk directory combines
 * links, instance numbers, enclosures, error statistics and a trial open into one record. The
 * fixture prepares a single disk that every source knows, and tests then add decoys or remove a
 * source. A scan changes the working directory and has to return to it, which is why a wrapped
 * open can refuse the current directory. Tape scans share that rule and are tried alongside.
 */
#include <fcntl.h>

#include "dev/devDisk.h"
#include "dev/devFiles.h"
#include "dev/devTape.h"
#include "tests/support/domain_test.h"

namespace {

// Global to the wrapped open below, so a test that clears it must set it again before it ends.
bool workingDirectoryOpens = true;

}  // namespace

// Taking away the right to read it would not stop root.
extern "C" int __wrap_open(const char* path, int flags, mode_t mode) {
  // With AT_FDCWD, openat resolves relative paths as open does, and it is not wrapped, so the call
  // does not come back here.
  return workingDirectoryOpens || std::string_view(path) != "."
             ? openat(AT_FDCWD, path, flags, mode)
             : -1;
}

namespace {

using namespace std::string_literals;

class Disks : public DomainTest {
 protected:
  // The link without its prefix and suffix is the key in the instance file, which gives driver
  // "ssd" and instance 7. Those lead to the statistics module "ssderr" with the same instance.
  Disks() {
    domain.Write("/etc/path_to_inst", "\"/pci@1c,600000/ssd@w21aa,0\" 7 \"ssd\"\n");
    domain.Link("/dev/rdsk/c1t2d3s2", "../../devices/pci@1c,600000/ssd@w21aa,0:c,raw");
    domain.Describe("kstats", R"([{"module": "ssderr", "instance": 7,
        "values": {"Hard Errors": 1, "Soft Errors": 2, "Transport Errors": 4294967295}}])");
  }

  // Rescans with a new description of the one disk. The returned reference is into the list and
  // ends with the next search.
  const devDiskInfo& Searched(const std::string& device) {
    domain.Describe("devices", R"({"/dev/rdsk/c1t2d3s2": )" + device + '}');
    disks.Search();
    return disks.GetDiskList().at(0);
  }

  devDisk disks;
};

TEST(DiskRecord, TheNameGivesFourNumbers) {
  const struct {
    const char *name, *shortName;
    // Controller, target, unit and slice, with -1 for a part that is absent. Without a controller
    // or a slice none of the four is set. Characters that are not digits read as 0, and a number
    // too large stops at 2147483647.
    std::array<int, 4> numbers;
  } cases[] = {{"c1t12d0s6", "c1t12d0", {1, 12, 0, 6}},
               {"c0d1s2", "c0d1", {0, -1, 1, 2}},
               {"c0t0d0p0", "c0t0d0p0", {-1, -1, -1, -1}},
               {"t0d0s2", "t0d0", {-1, -1, -1, -1}},
               {"cxtd-1s2", "cxtd-1", {0, 0, 0, 2}},
               {"c0d0s4294967298", "c0d0", {0, -1, 0, 2147483647}}};
  for (const auto& [name, shortName, numbers] : cases) {
    const devDiskInfo disk(name, "");
    EXPECT_EQ(disk.GetShortName(), shortName);
    EXPECT_EQ((std::array{disk.Controller(), disk.Target(), disk.Unit(), disk.Slice()}), numbers)
        << name;
  }
}

TEST(DiskRecord, TheLinkGivesTwoPaths) {
  // A link starting with "../.." loses those five characters for the first path. For the second it
  // loses 13, the length of "../../devices", whatever they are, which is why "../../../devices/sd"
  // leaves "ces/sd". The second path also ends at the first colon. Links shorter than the part to
  // remove must not be read past their end.
  const std::array<const char*, 3> cases[] = {
      {"../../devices/sd@0:c:x", "/devices/sd@0:c:x", "/sd@0"},
      {"../../devices", "/devices", ""},
      {"/devices/sd@0:c", "/devices/sd@0:c", "/devices/sd@0"},
      {"../../../devices/sd", "/../devices/sd", "ces/sd"},
      {"..", "..", ".."}};
  for (const auto& [link, devLink, ptiName] : cases) {
    devDiskInfo disk;
    disk.SetDevLink(link);
    EXPECT_EQ(disk.GetDevLink(), devLink);
    EXPECT_EQ(disk.GetPtiName(), ptiName);
  }

  devDiskInfo disk;
  disk.SetDevLink("../../devices../../devices/sd@0");
  // The argument is the record's own string, so the setter must not overwrite it while still
  // reading from it.
  disk.SetDevLink(disk.GetPtiName());
  EXPECT_EQ(disk.GetDevLink(), "/devices/sd@0");
  EXPECT_EQ(disk.GetPtiName(), "/sd@0");
}

TEST_F(Disks, AWholeDiskEntryIsFilledFromEverySource) {
  // Neither a slice other than 2 nor a name without a slice may become an entry of its own.
  domain.Link("/dev/rdsk/c1t2d3s0", "other slice");
  domain.Link("/dev/rdsk/c1t2d3p0", "no slice");
  domain.Write("/tmp/tallymod_enclosures.txt", "array 0\n20aa\n21aa\n22aa\n");
  const auto before = std::filesystem::current_path();
  // The block count is the largest unsigned 64-bit number, so a narrower or signed type on the way
  // would change it.
  Searched(
      R"({"symname": "zip0", "media_name": "backup", "fs": {"type": "devfs", "fragment_size": 512,
      "blocks": 18446744073709551615, "free_blocks": 5000000000, "files": 30, "free_files": 20}})");

  EXPECT_EQ(StdoutOf([&] { disks.Dump(); }), R"(********** devDiskInfo **********
Device Name:   c1t2d3s2
Short Name:    c1t2d3
Path Name:     /dev/rdsk/c1t2d3s2
Device Link:   /devices/pci@1c,600000/ssd@w21aa,0:c,raw
Encl Name:     array 0
Node WWN:      20aa
Port A WWN:    21aa
Port B WWN:    22aa
Pti Name:      /pci@1c,600000/ssd@w21aa,0
Device Inst:   7
Driver Name:   ssd
Symbolic Name: zip0
Type Name:     devfs
Media Name:    backup
Block Size:    512
Block Count:   18446744073709551615
Blocks Avail:  5000000000
File Count:    30
File Avail:    20
Hard Err Cnt:  1
Soft Err Cnt:  2
Trans Err Cnt: 4294967295
Status:        OK

Controller:    1
Target:        2
Unit:          3
Slice:         2
*********************************
)");
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_THAT(Logged(), IsEmpty());
  // A block count means nothing without its unit and is therefore left at 0.
  EXPECT_EQ(Searched(R"({"fs": {"blocks": 9}})").GetBlockCount(), 0U) << "no fragment size";
}

TEST_F(Disks, TheStatusFollowsTheKindOfFileAndTheTrialOpen) {
  // Each of these errors means that the device cannot be used.
  for (const char* error : {"EPERM", "ENOENT", "EIO", "ENOLINK", "EACCES", "ENODEV"}) {
    EXPECT_EQ(Searched(R"({"open_error": ")"s + error + "\"}").GetStatus(), "FAIL") << error;
  }
  // A busy disk is in use and therefore present, and a CD drive may fail to open for lack of a
  // medium, so both are "OK". A drive without a file system type gets "sd" instead. A block file
  // where a raw device is expected is left unfilled, with instance -1.
  const struct {
    const char *device, *status, *typeName;
    int instance;
  } cases[] = {{R"({"open_error": "EBUSY"})", "OK", "", 7},
               {R"({"open_error": "EIO", "symname": "cdrom0"})", "OK", "sd", 7},
               {R"({"symname": "cdrom0", "fs": {"type": "iso"}})", "OK", "iso", 7},
               {R"({"kind": "block", "fs": {"type": "devfs"}})", "UNKNOWN", "", -1}};
  for (const auto& [device, status, typeName, instance] : cases) {
    const devDiskInfo& disk = Searched(device);
    EXPECT_EQ(disk.GetStatus(), status) << device;
    EXPECT_EQ(disk.GetTypeName(), typeName) << device;
    EXPECT_EQ(disk.GetInstNum(), instance) << device;
  }

  domain.Remove("/platform/devices.json");  // which leaves a link without a target
  disks.Search();
  EXPECT_EQ(disks.GetDiskList().at(0).GetStatus(), "FAIL");
  EXPECT_EQ(disks.GetDiskList().at(0).GetDevLink(), "");

  // Opening a pipe waits for a writer as a drive may for a medium. This one has a writer, so that
  // an open that would wait fails the test and does not hang it.
  domain.MakePipe("/dev/pipe");
  const tkDescriptor writer(open(domain.Path("/dev/pipe").c_str(), O_RDWR));
  const devFiles::TrialOpen trial("/dev/pipe");
  ASSERT_TRUE(trial.device);
  // The open would succeed here without the flag as well because a writer exists, so the flag
  // itself is read back.
  EXPECT_NE(fcntl(trial.device.Get(), F_GETFL) & O_NDELAY, 0);
}

TEST_F(Disks, MissingStatisticsAreReportedOnceForTheScan) {
  domain.Link("/dev/rdsk/c2t0d0s2", "second");
  domain.Remove("/platform/kstats.json");
  // Two links are scanned, yet the warnings appear once, and the counts keep their zero.
  EXPECT_EQ(Searched("{}").GetSoftErrCnt(), 0U);
  EXPECT_THAT(Logged(), ElementsAre("warning: kstat_open failed.",
                                    "warning: Unable to collect disk error information."));
}

TEST_F(Disks, AScanWithNoWayBackIsNotBegunButOneWithNoDirectoryIs) {
  // An enclosure file is used up by a scan, so whether it still exists tells if one has begun.
  domain.Write("/tmp/tallymod_enclosures.txt", "");
  workingDirectoryOpens = false;
  disks.Search();
  devTape().Search();
  // Restored before the checks so that the later scan can begin.
  workingDirectoryOpens = true;
  const std::string noWayBack = "warning: Could not open current working directory";
  EXPECT_THAT(Logged(), ElementsAre("warning: Unable to build disk table", noWayBack,
                                    "warning: Unable to build tape table", noWayBack));
  EXPECT_TRUE(domain.Exists("/tmp/tallymod_enclosures.txt"));

  domain.Remove("/dev/rdsk");
  disks.Search();
  EXPECT_THAT(disks.GetDiskList(), IsEmpty());
  EXPECT_THAT(Logged(), IsEmpty());
  // The scan without a directory did run, since it removed the file, but it reports nothing and
  // finds no disks.
  EXPECT_FALSE(domain.Exists("/tmp/tallymod_enclosures.txt"));
}

// A time equal to the modification time counts as changed, because a change later in the same
// second would otherwise be missed.
TEST_F(Disks, ADirectoryHasChangedFromItsModificationTimeBack) {
  domain.SetModified("/dev/rdsk", 100);
  EXPECT_TRUE(disks.IsChanged(100));
  EXPECT_FALSE(disks.IsChanged(101));
  EXPECT_FALSE(devTape().IsChanged(0)) << "it has no directory";
}

}  // namespace
