#pragma once

#include <vector>

#include "dev/devTapeInfo.h"

// The domain's tape drives: the all-digit entries of /dev/rmt, in the directory's order.
class devTape {
 public:
  // Without monitoring no drive is opened or examined; only its errors are counted.
  explicit devTape(bool monitoring = true) : tapeMonitoring(monitoring) {}

  void Search() {
    if (build_tape_list()) check_tapes();
  }

  // Lists the names anew; false when the working directory could not have been restored.
  bool build_tape_list();

  // Fills in the rest of each record.
  void check_tapes();

  const std::vector<devTapeInfo>& GetTapeList() const { return tapeList; }

  // Whether /dev/rmt was modified at that time or later.
  bool IsChanged(long since) const;

  void Dump() const;

 private:
  std::vector<devTapeInfo> tapeList;
  bool tapeMonitoring;
};
