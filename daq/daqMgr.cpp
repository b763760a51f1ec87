/*
 * Runs the cycle of polling, rebuilding and publishing. A poll first asks whether a rebuild is
 * due; if so, the device-tree stage and then the device stage fill a fresh table set and leave
 * snapshots of processors and disks behind. Later polls compare those snapshots with the live
 * system to notice a change before the interval is up. The one-off builds share the two stages but
 * take no snapshots.
 */
#include "daq/daqMgr.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "daq/daqDEV.h"
#include "daq/daqKDT.h"
#include "tk/tkEncl.h"
#include "tk/tkFile.h"
#include "tk/tkLog.h"
#include "tk/tkUtils.h"

namespace {

constexpr struct {
  const char* name = "LD_NOAUXFLTR";
  const char* value = "yes";
} daqMgr_env1;

constexpr std::string_view daqMgr_dtapmon = "/tmp/Telvane_DISABLETAPEMON";
constexpr std::time_t kRebuildInterval = 1800;  // seconds

bool ProcessorChanged(const devQTItem& snapshot) {
  return tkUtils::CPUStatus(snapshot.GetCPUNum()) != snapshot.GetCPUStatus();
}

bool DiskErrorsChanged(const devQTItem& snapshot, kstat_ctl* kc) {
  unsigned hard = 0;
  unsigned soft = 0;
  unsigned transport = 0;
  tkUtils::DiskErrCnts(kc, snapshot.GetDrvName(), snapshot.GetInstance(), hard, soft, transport);
  // Any difference counts, not just growth, so counters that went back to zero are noticed too.
  return hard != snapshot.GetHardErrCnt() || soft != snapshot.GetSoftErrCnt() ||
         transport != snapshot.GetTransErrCnt();
}

}  // namespace

daqMgr::daqMgr() {
  // setenv keeps a copy; a text handed to putenv would be unmapped with this library.
  if (setenv(daqMgr_env1.name, daqMgr_env1.value, 1) != 0) {
    elog.warn("Unable to set environment variable LD_NOAUXFLTR.");
  }
}

int daqMgr::Poll() try {
  // The time is read once, so the interval test and the recorded rebuild time agree.
  const std::time_t now = std::time(nullptr);
  if (!RebuildIsDue(now)) return 0;
  Rebuild(now);
  return 1;
} catch (...) {
  forceRebuild = true;  // what called for this rebuild may have been consumed on the way
  throw;
}

bool daqMgr::RebuildIsDue(std::time_t now) {
  // The quick test comes last because it can consume the marker file and costs a pass over the
  // snapshots. When an earlier condition decides, the marker stays for Rebuild to pick up. A
  // rebuild at 1000 is due again at 2800.
  return changeCount == 0 || forceRebuild || now - lastRebuildTime >= kRebuildInterval ||
         QuickTest() != 0;
}

void daqMgr::Rebuild(std::time_t now) {
  elog.info("Rebuilding configuration information.");
  // Both stages add to this list, so the old snapshots must go first. If a stage then throws, the
  // list is incomplete, and the flag set in Poll makes up for that.
  quickTestItems.clear();
  lastRebuildTime = now;
  forceRebuild = false;

  auto pendingTables = std::make_unique<imcTables>();
  daqKDT().PollDevInfo(pendingTables.get(), &quickTestItems);
  // Checked before daqDEV is constructed, which takes the setting as it stands at that moment.
  if (tapeMonitoring) checkTapeDriveMon();
  daqDEV(tapeMonitoring).PollDevInfo(pendingTables.get(), &quickTestItems);
  pendingTables->PrepTables();
  pendingTables->DumpTree();
  // Counting waits until the stages are through: if the first build fails in one of them, the
  // count stays 0 and the next poll is due again.
  pendingTables->putSystemField(imcSystemEntry::CHANGE_COUNT, std::to_string(++changeCount));
  currentTables = std::move(pendingTables);
}

int daqMgr::ForcePoll() {
  // Nothing is rebuilt here; the flag makes the next Poll do it.
  forceRebuild = true;
  elog.warn("A DR operation has been detected.");
  return 1;
}

int daqMgr::QuickTest() {
  // The checks don't stop at the first hit, so one call also looks at the enclosure information
  // and the marker when a snapshot already differs.
  bool changed = SnapshotsDiffer();
  if (tkEncl::Status()) {
    elog.warn("QuickTest(): Found new enclosure information.");
    changed = true;
  }
  if (tapeMonitoring && checkTapeDriveMon()) changed = true;
  return changed ? 1 : 0;
}

bool daqMgr::SnapshotsDiffer() const {
  const tkKstatHandle kc(kstat_open());
  const auto changed = std::ranges::find_if(quickTestItems, [&](const devQTItem& snapshot) {
    if (snapshot.GetType() == devQTItem::QT_CPU) return ProcessorChanged(snapshot);
    // If kstat could not be opened, disks count as unchanged, while processors are still compared.
    return kc && DiskErrorsChanged(snapshot, kc.get());
  });
  if (changed == quickTestItems.end()) return false;
  elog.warn(changed->GetType() == devQTItem::QT_CPU
                ? "QuickTest(): Found a processor change."
                : "QuickTest(): Found a change in the disk error count.");
  return true;
}

bool daqMgr::checkTapeDriveMon() {
  if (!tkFile::OpenRegular(daqMgr_dtapmon, O_RDONLY)) return false;
  tkFile::Remove(daqMgr_dtapmon);
  tapeMonitoring = false;
  elog.info("Disabling the Tape Drive Monitoring Feature");
  return true;
}

std::unique_ptr<imcTables> daqMgr::BuildOnce() const {
  auto tables = std::make_unique<imcTables>();
  daqKDT().PollDevInfo(tables.get());
  daqDEV(tapeMonitoring).PollDevInfo(tables.get());
  tables->PrepTables();
  return tables;
}

int daqMgr::TallydPoll() {
  // The change count stays as it was, so a first Poll after this still rebuilds.
  currentTables = BuildOnce();
  return 1;
}

int daqMgr::PollAndPrint() const {
  BuildOnce()->Dump();
  return 0;
}

void daqMgr::FormPrint(std::ostream& os) const { currentTables->FormPrintHier(os); }

bool daqMgr::AppendElements(std::string_view tableKey, std::string& out) const {
  return currentTables->AppendElements(tableKey, out);
}
