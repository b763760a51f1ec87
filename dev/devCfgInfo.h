#pragma once

#include <string>

#include "platform/cfgadm.h"

// One attachment point of dynamic reconfiguration: a board, a board's component or a hot-plug slot.
class devCfgInfo {
 public:
  devCfgInfo();
  explicit devCfgInfo(const cfga_list_data& point);

  // Read from the logical id; -1 where it gives none. A board itself has no instance.
  int GetExpNum() const { return expNum; }
  int GetSlotNum() const { return slotNum; }
  int GetInstNum() const { return instNum; }

  const std::string& GetAPLogicalId() const { return apLogicalId; }
  const std::string& GetAPPhysicalId() const { return apPhysicalId; }
  const std::string& GetAPClass() const { return apClass; }
  const std::string& GetConnStatus() const { return connStatus; }  // of the receptacle
  const std::string& GetCfgStatus() const { return cfgStatus; }    // of the occupant
  const std::string& GetState() const { return state; }            // the condition
  const std::string& GetType() const { return type; }
  const std::string& GetInfo() const { return info; }
  int GetBusyIndicator() const { return busyIndicator; }

  long GetLastChg() const { return lastChg; }  // 0 when the platform gives no time
  std::string GetLastChgStr() const;           // local time, or "UNKNOWN"

  void Dump() const;

 private:
  void ParseLogicalId();

  int expNum = -1;
  int slotNum = -1;
  int instNum = -1;
  std::string apLogicalId;
  std::string apPhysicalId;
  std::string apClass;
  std::string connStatus;
  std::string cfgStatus;
  std::string state;
  long lastChg = 0;
  std::string type;
  int busyIndicator = 0;
  std::string info;
};
