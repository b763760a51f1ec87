#pragma once

#include <string>
#include <unordered_map>

// One line of /etc/path_to_inst.
struct tkPathToInstInfo {
  void Dump() const;

  std::string physName;
  int instNum = -1;
  std::string drvName;
};

// The driver and instance bound to each physical device path, as /etc/path_to_inst had them when
// the object was constructed.
class tkPathToInst {
 public:
  tkPathToInst();

  int GetInst(const std::string& path) const;         // -1 when the path is not listed
  std::string GetDrv(const std::string& path) const;  // empty when the path is not listed

  void Dump() const;

 private:
  std::unordered_map<std::string, tkPathToInstInfo> ptiMap;
};
