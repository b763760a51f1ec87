#pragma once

#include <vector>

#include "dev/devDiskInfo.h"

// The domain's disks: the whole-disk entries of /dev/rdsk, in the directory's order. A disk with
// two paths is listed twice.
class devDisk {
 public:
  void Search() {
    if (build_disk_list()) check_disks();
  }

  // Lists the names anew; false when the working directory could not have been restored.
  bool build_disk_list();

  // Fills in the rest of each record. This consumes a waiting enclosure hand-off file.
  bool check_disks();

  const std::vector<devDiskInfo>& GetDiskList() const { return diskList; }

  // Whether /dev/rdsk was modified at that time or later.
  bool IsChanged(long since) const;

  void Dump() const;

 private:
  std::vector<devDiskInfo> diskList;
};
