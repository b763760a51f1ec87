/*
 * Resets the numbers of an item and prints its fields, those of both kinds alike.
 */
#include "dev/devQTItem.h"

#include "tk/tkDump.h"

// The type and the two strings keep their values, so a disk item stays a disk item.
void devQTItem::Init() {
  cpuNum = instance = 0;
  hardErrCnt = softErrCnt = transErrCnt = 0;
}

void devQTItem::Dump() const {
  tkDump("********** devQTItem **********",
         {{"QT Type:       ", type == QT_CPU ? "QT_CPU" : "QT_DSK_ERRCNT"},
          {"CPU Number:    ", cpuNum},
          {"CPU Status:    ", cpuStatus},
          {"Driver Name:   ", drvName},
          {"Instance:      ", instance},
          {"Hard Err Cnt:  ", hardErrCnt},
          {"Soft Err Cnt:  ", softErrCnt},
          {"Trans Err Cnt: ", transErrCnt}},
         31);
}
