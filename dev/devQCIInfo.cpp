/*
 * Prints one link record through tkDump: the chip's numbers, then the link's values, then the
 * cluster members of its route.
 */
#include "dev/devQCIInfo.h"

#include "tk/tkDump.h"

// A number shown as -1 has not been set. Status and validity appear in capitals, as their setters
// stored them.
void devQCIInfo::Dump() const {
  tkDump("********** devQCIInfo **********",
         {{"PortId:           ", portId},
          {"ControllerId:     ", controllerId},
          {"ParoliCount:      ", paroliCount},
          {"Instance:         ", instance},
          {"PortNumber:       ", portNumber},
          {"RmtCNodeId:       ", rmtCNodeId},
          {"RmtQNodeId:       ", rmtQNodeId},
          {"RmtPortId:        ", rmtPortId},
          {"RmtPortNum:       ", rmtPortNum},
          {"ErrTakedownCnt:   ", errTakedownCnt},
          {"CfgTakedownCnt:   ", cfgTakedownCnt},
          {"FailedBringupCnt: ", failedBringupCnt},
          {"MaxErrs:          ", maxErrs},
          {"AvgErrs:          ", avgErrs},
          {"Status:           ", status},
          {"Validity:         ", validity},
          {"ClusterMbr:       ", clusterMbr}},
         33);
}
