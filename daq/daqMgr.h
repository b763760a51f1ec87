#pragma once

#include <ctime>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dev/devQTItem.h"
#include "imc/imcTables.h"

// Owns the published inventory and decides when to rebuild it. A rebuild fills a new table set and
// publishes it at its very end, so a reader always sees a complete one.
class daqMgr {
 public:
  // Publishes a set that holds only the system record, and sets LD_NOAUXFLTR in the environment.
  daqMgr();

  // Rebuilds, and gives 1, the first time, after ForcePoll, once the interval has passed, or when
  // the quick test finds a change. An exception leaves the published set as it was and makes the
  // next call rebuild.
  int Poll();
  int ForcePoll();

  // 1 when a processor's state or a disk's error counters differ from the last rebuild's, or when
  // the enclosure hand-off file or the marker file is waiting.
  int QuickTest();

  // Consumes the marker file, if it is there, and stops monitoring tapes for good.
  bool checkTapeDriveMon();

  // The tool's one build: no snapshots, no tree file, no change counted, the marker left alone.
  int TallydPoll();

  // A diagnostic build, printed as the text report and not published.
  int PollAndPrint() const;

  // The published set: as a hierarchy, or one table's Tcl elements (package only) or report blocks.
  void FormPrint(std::ostream& os) const;
  bool AppendElements(std::string_view tableKey, Tcl_Interp* interp) const;
  bool AppendElements(std::string_view tableKey, std::string& out) const;

 private:
  bool RebuildIsDue(std::time_t now);
  void Rebuild(std::time_t now);
  bool SnapshotsDiffer() const;
  std::unique_ptr<imcTables> BuildOnce() const;

  std::unique_ptr<imcTables> currentTables = std::make_unique<imcTables>();
  std::time_t lastRebuildTime = 0;
  int changeCount = 0;  // rebuilds so far
  bool forceRebuild = false;
  std::vector<devQTItem> quickTestItems;
  bool tapeMonitoring = true;
};
