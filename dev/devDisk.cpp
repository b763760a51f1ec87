/*
 * Builds the disk inventory in two passes: the names first, then the details of each disk. Within
 * the second pass the order of steps matters. The link yields the path_to_inst name, that name
 * yields driver and instance, and the error counters are looked up by those two. The symbolic name
 * must also be known before the trial open, which judges an empty drive by it.
 */
#include "dev/devDisk.h"

#include "dev/devFiles.h"
#include "platform/volmgt.h"
#include "tk/tkEncl.h"
#include "tk/tkLog.h"
#include "tk/tkPathToInst.h"
#include "tk/tkText.h"
#include "tk/tkUtils.h"

namespace {

constexpr const char* devDirName = "/dev/rdsk";
// By Solaris convention slice 2 spans the whole disk. Keeping "c1t12d0s2" and dropping "c1t12d0s0"
// gives one entry for each path to a disk.
constexpr int kWholeDiskSlice = 2;

bool IsWholeDisk(std::string_view name) { return devDiskInfo::SliceOf(name) == kWholeDiskSlice; }

void ReadMediaNames(devDiskInfo& disk) {
  const char* symbolicName = volmgt_symname(disk.GetDevPath().c_str());
  // The media name can only be looked up by the symbolic name, so without that both stay empty.
  if (symbolicName == nullptr) return;
  disk.SetSymName(symbolicName);
  if (const char* mediaName = media_findname(symbolicName)) disk.SetMediaName(mediaName);
}

void StoreFileSystem(devDiskInfo& disk, const platform::FileSystemStatus& fileSystem) {
  disk.SetTypeName(tkText::OfField(fileSystem.type));
  // Without a fragment size the counts have no unit, so they stay 0. The type name is kept even
  // so.
  if (fileSystem.fragmentSize == 0) return;
  disk.SetBlockSize(fileSystem.fragmentSize);
  disk.SetBlockCount(fileSystem.blocks);
  disk.SetBlockAvail(fileSystem.freeBlocks);
  disk.SetFileCount(fileSystem.files);
  disk.SetFileAvail(fileSystem.freeFiles);
}

// An unreadable link leaves the path_to_inst name and the enclosure fields empty; the later steps
// still run.
void ReadLink(devDiskInfo& disk, const tkEncl& enclosures) {
  const std::optional<std::string> target = devFiles::LinkTarget(disk.GetDevPath());
  if (!target) return;
  disk.SetDevLink(*target);
  const tkEnclItem enclosure = enclosures.FindByPortWWN(*target);
  disk.SetEnclName(enclosure.GetEnclosureName());
  disk.SetNodeWWN(enclosure.GetNodeWWN());
  disk.SetPortAWWN(enclosure.GetPortAWWN());
  disk.SetPortBWWN(enclosure.GetPortBWWN());
}

void ReadErrorCounts(devDiskInfo& disk, kstat_ctl* kc) {
  // Zero is what gets stored if the lookup finds no counters to write.
  unsigned hard = 0;
  unsigned soft = 0;
  unsigned transport = 0;
  tkUtils::DiskErrCnts(kc, disk.GetDriverName(), disk.GetInstNum(), hard, soft, transport);
  disk.SetHardErrCnt(hard);
  disk.SetSoftErrCnt(soft);
  disk.SetTransErrCnt(transport);
}

void TryToOpen(devDiskInfo& disk) {
  const devFiles::TrialOpen trial(disk.GetDevPath());
  // A drive for removable media does not open while it is empty.
  const bool emptyDrive = !trial.device && tkText::Contains(disk.GetSymName(), "cdrom");
  if (emptyDrive) disk.SetTypeName("sd");
  // A busy disk is still "OK": only an error that devFiles counts as a fault gives "FAIL".
  disk.SetStatus(trial.faulty && !emptyDrive ? "FAIL" : "OK");
}

}  // namespace

bool devDisk::build_disk_list() {
  // Cleared before listing, so that a failure leaves an empty list and not an old one.
  diskList.clear();
  const auto names = devFiles::List(devDirName, IsWholeDisk, "disk");
  if (!names) return false;
  diskList.reserve(names->size());
  for (const std::string& name : *names) {
    diskList.emplace_back(name, tkText::Join("/", {devDirName, name}));
  }
  return true;
}

bool devDisk::check_disks() {
  // The instance table, the enclosures and the statistics handle are set up once and serve all
  // disks in the loop.
  const tkPathToInst instances;
  tkEncl enclosures;
  enclosures.CheckEnclosures();
  const tkKstatHandle kc(kstat_open());
  // The statistics are optional. Without them the error counts stay 0 and the other checks go on.
  if (!kc) {
    elog.warn("kstat_open failed.");
    elog.warn("Unable to collect disk error information.");
  }

  for (devDiskInfo& disk : diskList) {
    ReadMediaNames(disk);
    const std::optional<devFiles::Status> status = devFiles::StatusOf(disk.GetDevPath());
    if (!status || !status->isCharacterDevice) {
      // A path that cannot be examined has failed, while one that is no character device cannot be
      // judged. Either way the remaining fields keep their defaults.
      disk.SetStatus(status ? "UNKNOWN" : "FAIL");
      continue;
    }
    StoreFileSystem(disk, status->fileSystem);
    ReadLink(disk, enclosures);
    disk.SetInstNum(instances.GetInst(disk.GetPtiName()));
    disk.SetDriverName(instances.GetDrv(disk.GetPtiName()));
    if (kc) ReadErrorCounts(disk, kc.get());
    TryToOpen(disk);
  }
  return true;
}

bool devDisk::IsChanged(long since) const { return devFiles::ModifiedSince(devDirName, since); }

void devDisk::Dump() const {
  for (const devDiskInfo& disk : diskList) disk.Dump();
}
