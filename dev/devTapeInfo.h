/*
 * Holds the record of one drive, which is filled in two steps. The constructor sets name, path and
 * unit; the setters add the rest once the drive has been looked at. Until then the texts are
 * empty, the error count is 0 and Exists is false.
 */
#pragma once

#include <string>
#include <string_view>

// What is known about one tape drive.
class devTapeInfo {
 public:
  devTapeInfo() = default;
  devTapeInfo(std::string_view name, std::string_view path);

  // The name's leading digits give the unit number.
  void SetDevName(std::string_view name);
  // Changes the unit alone; the name stays as it is.
  void ParseUnit(std::string_view name);
  const std::string& GetDevName() const { return devName; }
  int Unit() const { return unit; }

  // Kept without its leading "../..".
  void SetDevLink(std::string_view link);
  const std::string& GetDevLink() const { return devLink; }

  const std::string& GetDevPath() const { return devPath; }
  const std::string& GetTypeName() const { return typeName; }
  const std::string& GetTapeName() const { return tapeName; }
  const std::string& GetStatus() const { return status; }
  int GetErrorCount() const { return errorCount; }
  std::string GetErrorCountStr() const { return std::to_string(errorCount); }
  bool Exists() const { return exists; }

  void SetDevPath(std::string_view value) { devPath = value; }
  void SetTypeName(std::string_view value) { typeName = value; }
  void SetTapeName(std::string_view value) { tapeName = value; }
  void SetStatus(std::string_view value) { status = value; }
  void SetErrorCount(int value) { errorCount = value; }
  // Shares its name with the getter: with an argument it sets the flag, without one it reads it.
  void Exists(bool value) { exists = value; }

  void Dump() const;

 private:
  std::string devName;
  std::string devPath;
  std::string devLink;
  std::string typeName;  // of the file system
  std::string tapeName;  // of the drive's type
  std::string status;
  int errorCount = 0;
  bool exists = false;
  // Stays -1 until a name is parsed. The drive's error count is looked up by this number.
  int unit = -1;
};
