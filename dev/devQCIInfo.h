/*
 * Holds one link as a flat record of values that come from three places. The constructor takes the
 * four numbers of the chip, and the setters add those of the link and, if it has a route, the
 * cluster members. Each setter changes its own field alone and checks nothing, so their order does
 * not matter.
 */
#pragma once

#include <string>
#include <string_view>

#include "tk/tkText.h"

// One optical link of an interconnect chip. A number that has not been set is -1.
class devQCIInfo {
 public:
  devQCIInfo() = default;
  // The port id comes before the controller id. All four are ints, so a swap would compile
  // unnoticed.
  devQCIInfo(int chipPortId, int chipControllerId, int chipParoliCount, int chipInstance)
      : portId(chipPortId),
        controllerId(chipControllerId),
        paroliCount(chipParoliCount),
        instance(chipInstance) {}

  int GetPortId() const { return portId; }
  int GetControllerId() const { return controllerId; }
  int GetParoliCount() const { return paroliCount; }
  int GetInstance() const { return instance; }
  int GetPortNumber() const { return portNumber; }
  int GetRmtCNodeId() const { return rmtCNodeId; }
  int GetRmtQNodeId() const { return rmtQNodeId; }
  int GetRmtPortId() const { return rmtPortId; }
  int GetRmtPortNum() const { return rmtPortNum; }
  int GetErrTakedownCnt() const { return errTakedownCnt; }
  int GetCfgTakedownCnt() const { return cfgTakedownCnt; }
  int GetFailedBringupCnt() const { return failedBringupCnt; }
  int GetMaxErrs() const { return maxErrs; }
  int GetAvgErrs() const { return avgErrs; }
  const std::string& GetStatus() const { return status; }
  const std::string& GetValidity() const { return validity; }
  const std::string& GetClusterMbr() const { return clusterMbr; }

  void SetPortNumber(int value) { portNumber = value; }
  void SetRmtCNodeId(int value) { rmtCNodeId = value; }
  void SetRmtQNodeId(int value) { rmtQNodeId = value; }
  void SetRmtPortId(int value) { rmtPortId = value; }
  void SetRmtPortNum(int value) { rmtPortNum = value; }
  void SetErrTakedownCnt(int value) { errTakedownCnt = value; }
  void SetCfgTakedownCnt(int value) { cfgTakedownCnt = value; }
  void SetFailedBringupCnt(int value) { failedBringupCnt = value; }
  void SetMaxErrs(int value) { maxErrs = value; }
  void SetAvgErrs(int value) { avgErrs = value; }
  // Stored in capitals, so whatever is compared with GetStatus must be in capitals too: "Link Not
  // Present" would be kept as "LINK NOT PRESENT".
  void SetStatus(std::string_view text) { status = tkText::ToUpper(text); }
  void SetValidity(std::string_view text) { validity = tkText::ToUpper(text); }
  // Kept in the case it arrives in, unlike the status and the validity. It stays empty for a link
  // without a route.
  void SetClusterMbr(std::string_view text) { clusterMbr = text; }

  void Dump() const;

 private:
  // Of the chip.
  int portId = -1;
  int controllerId = -1;
  int paroliCount = -1;
  int instance = -1;

  // Of the link; "rmt" is its remote end.
  int portNumber = -1;
  int rmtCNodeId = -1;
  int rmtQNodeId = -1;
  int rmtPortId = -1;
  int rmtPortNum = -1;
  int errTakedownCnt = -1;
  int cfgTakedownCnt = -1;
  int failedBringupCnt = -1;
  int maxErrs = -1;
  int avgErrs = -1;
  std::string status;
  std::string validity;

  // Of its route.
  std::string clusterMbr;
};
