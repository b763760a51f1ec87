/*
 * Holds a disk record that is filled in by stages. Setting the name or the link also derives
 * further fields from it, while the other setters store just what they are given. Values not yet
 * learnt read as empty text, 0 or -1, so a reader can meet a half-filled record when a check
 * stopped early.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What is known about one entry of /dev/rdsk: one slice of a disk, by one path.
class devDiskInfo {
 public:
  devDiskInfo() = default;
  // The name and the path are stored independently; nothing compares them.
  devDiskInfo(std::string_view name, std::string_view path);

  // A name such as "c1t12d0s2" also gives the short name, "c1t12d0", and the four numbers. They
  // stay -1 for a name that lacks its 'c', 'd' or 's'; the 't' is optional.
  void SetDevName(std::string_view name);
  // Derives the short name and the numbers but leaves the stored name alone. Prefer SetDevName,
  // which keeps the name and its parts in step.
  void ParseDevName(std::string_view name);
  const std::string& GetDevName() const { return devName; }
  const std::string& GetShortName() const { return shortName; }
  int Controller() const { return controller; }
  int Target() const { return target; }
  int Unit() const { return unit; }
  // It is 2 in the records that devDisk lists, since its filter passes no other slice.
  int Slice() const { return slice; }
  // Static, so that a directory's names can be filtered before a record exists. "c1t12d0s2" gives
  // 2, and "c1t12d0" gives -1.
  static int SliceOf(std::string_view name);

  // The link "../../devices/pci@1c,600000/sd@0,0:c,raw" gives the device link
  // "/devices/pci@1c,600000/sd@0,0:c,raw" and the path_to_inst name "/pci@1c,600000/sd@0,0".
  void SetDevLink(std::string_view link);
  const std::string& GetDevLink() const { return devLink; }
  // The key by which the instance number and driver name are found; empty until a link is set.
  const std::string& GetPtiName() const { return ptiName; }

  const std::string& GetDevPath() const { return devPath; }
  // The enclosure name and the three WWNs are found together from the link target.
  const std::string& GetEnclName() const { return enclName; }
  const std::string& GetNodeWWN() const { return nodeWWN; }
  const std::string& GetPortAWWN() const { return portAWWN; }
  const std::string& GetPortBWWN() const { return portBWWN; }
  // A name that contains "cdrom" marks a drive that may fail to open merely because it is empty.
  const std::string& GetSymName() const { return symName; }
  // The file system type, or "sd" for a removable drive found empty.
  const std::string& GetTypeName() const { return typeName; }
  const std::string& GetMediaName() const { return mediaName; }
  // "OK", "FAIL" or "UNKNOWN" once devDisk has checked the disk, and empty before that.
  const std::string& GetStatus() const { return status; }
  const std::string& GetDriverName() const { return driverName; }
  int GetInstNum() const { return instNum; }
  // Zero errors can also mean that the kernel statistics were not available.
  unsigned GetHardErrCnt() const { return hardErrCnt; }
  unsigned GetSoftErrCnt() const { return softErrCnt; }
  unsigned GetTransErrCnt() const { return transErrCnt; }
  // The unit of the block counts. It stays 0 when none was reported, so test it before dividing by
  // it.
  std::uint64_t GetBlockSize() const { return blockSize; }
  std::uint64_t GetBlockCount() const { return blockCount; }
  std::uint64_t GetBlockAvail() const { return blockAvail; }
  std::uint64_t GetFileCount() const { return fileCount; }
  std::uint64_t GetFileAvail() const { return fileAvail; }

  // Stores the path only; the name, the link and what derives from them do not change.
  void SetDevPath(std::string_view value) { devPath = value; }
  void SetEnclName(std::string_view value) { enclName = value; }
  void SetNodeWWN(std::string_view value) { nodeWWN = value; }
  void SetPortAWWN(std::string_view value) { portAWWN = value; }
  void SetPortBWWN(std::string_view value) { portBWWN = value; }
  void SetSymName(std::string_view value) { symName = value; }
  void SetTypeName(std::string_view value) { typeName = value; }
  void SetMediaName(std::string_view value) { mediaName = value; }
  void SetStatus(std::string_view value) { status = value; }
  void SetDriverName(std::string_view value) { driverName = value; }
  void SetInstNum(int value) { instNum = value; }
  void SetHardErrCnt(unsigned value) { hardErrCnt = value; }
  void SetSoftErrCnt(unsigned value) { softErrCnt = value; }
  void SetTransErrCnt(unsigned value) { transErrCnt = value; }
  void SetBlockSize(std::uint64_t value) { blockSize = value; }
  void SetBlockCount(std::uint64_t value) { blockCount = value; }
  void SetBlockAvail(std::uint64_t value) { blockAvail = value; }
  void SetFileCount(std::uint64_t value) { fileCount = value; }
  void SetFileAvail(std::uint64_t value) { fileAvail = value; }

  void Dump() const;

 private:
  // The setters copy their text into these strings, so a caller's buffer need not outlive the
  // call.
  std::string devName;
  std::string shortName;
  std::string devPath;
  std::string devLink;
  std::string enclName;
  std::string nodeWWN;
  std::string portAWWN;
  std::string portBWWN;
  std::string ptiName;
  std::string symName;
  std::string typeName;
  std::string mediaName;
  std::string status;
  std::string driverName;
  // -1 stands for not known, because 0 is a valid instance number.
  int instNum = -1;
  unsigned hardErrCnt = 0;
  unsigned softErrCnt = 0;
  unsigned transErrCnt = 0;
  // 64 bits wide, since a 32-bit count of 1024-byte blocks would end at 4 TiB.
  std::uint64_t blockSize = 0;
  std::uint64_t blockCount = 0;
  std::uint64_t blockAvail = 0;
  std::uint64_t fileCount = 0;
  std::uint64_t fileAvail = 0;
  // Zero is valid in all four, as in "c0t0d0s0", so -1 marks a missing number.
  int controller = -1;
  int target = -1;
  int unit = -1;
  int slice = -1;
};
