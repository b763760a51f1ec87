/*
 * Keeps either kind of reading in one class, with a type that tells which fields count. The type
 * follows from the constructor used, and no setter changes it. The fields of the other kind stay
 * at 0 or empty unless they are set.
 */
#pragma once

#include <string>
#include <utility>

// A reading that the quick test remembers from the last rebuild: the state of a processor, or the
// error counters of a disk.
class devQTItem {
 public:
  enum devQTItemType { QT_CPU, QT_DSK_ERRCNT };

  devQTItem() = default;
  // Leaves the type at its default, so that default has to remain QT_CPU.
  devQTItem(int cpu, std::string status) : cpuNum(cpu), cpuStatus(std::move(status)) {}
  devQTItem(std::string drv, int inst, unsigned hard, unsigned soft, unsigned trans)
      : type(QT_DSK_ERRCNT),
        drvName(std::move(drv)),
        instance(inst),
        hardErrCnt(hard),
        softErrCnt(soft),
        transErrCnt(trans) {}

  // Sets every number to 0.
  void Init();

  // Check this before reading the rest: a disk item answers GetCPUNum with 0, which looks like a
  // processor number.
  devQTItemType GetType() const { return type; }
  int GetCPUNum() const { return cpuNum; }
  const std::string& GetCPUStatus() const { return cpuStatus; }
  const std::string& GetDrvName() const { return drvName; }
  int GetInstance() const { return instance; }
  unsigned GetHardErrCnt() const { return hardErrCnt; }
  unsigned GetSoftErrCnt() const { return softErrCnt; }
  unsigned GetTransErrCnt() const { return transErrCnt; }

  void SetCPUNum(int value) { cpuNum = value; }
  void SetCPUStatus(const std::string& value) { cpuStatus = value; }
  void SetDrvName(const std::string& value) { drvName = value; }
  void SetInstance(int value) { instance = value; }
  void SetHardErrCnt(unsigned value) { hardErrCnt = value; }
  void SetSoftErrCnt(unsigned value) { softErrCnt = value; }
  void SetTransErrCnt(unsigned value) { transErrCnt = value; }

  void Dump() const;

 private:
  devQTItemType type = QT_CPU;
  int cpuNum = 0;  // the processor's port id
  std::string cpuStatus;
  std::string drvName;
  int instance = 0;
  unsigned hardErrCnt = 0;
  unsigned softErrCnt = 0;
  unsigned transErrCnt = 0;
};
