#pragma once

#include <string>
#include <string_view>

#include "platform/kstat.h"
#include "tk/tkScoped.h"

using tkKstatHandle = tkHandle<kstat_ctl, kstat_close>;

// Location names, physical positions, port ids and two host queries.
//
// An expander is a board set of the chassis. Its slot 0 holds a CPU/memory board ("SB") and its
// slot 1 an I/O-side board ("IO"). An agent is a device on the expander's bus.
class tkUtils {
 public:
  tkUtils() = delete;

  static std::string Conv(std::string_view prefix, int n);

  // Location names. Only a CPU can be in either slot; the others ignore theirs.
  static std::string ConvCPUBrd(int exp, int slot);                                  // SB3
  static std::string ConvDCPUBrd(int exp, int slot);                                 // IO3
  static std::string ConvIOBrd(int exp, int slot);                                   // IO3
  static std::string ConvQIBrd(int exp, int slot);                                   // IO3
  static std::string ConvCPU(int exp, int slot, int cpu);                            // SB3/P1
  static std::string ConvIOCard(int exp, int slot, int card, std::string_view bus);  // IO3/C3V1
  static std::string ConvParoliCard(int exp, int n);                                 // IO3/PAR0
  static std::string ConvQCI(int exp);                                               // IO3/QCI
  static std::string ConvMem(int exp, int slot, int cpu);                            // SB3/P1
  static std::string ConvMem(int exp, int slot, int cpu, int bank);                  // SB3/P1/B0
  static std::string ConvMem(int exp, int slot, int cpu, int bank, int dimm);        // SB3/P1/B0/D2

  // Positions in the probe server's physical view.
  static std::string MakePdistr(int exp, int slot);               // SLOT03: the slot comes first
  static std::string MakePdistr(int cpu);                         // PROC1
  static std::string MakePdistr(int half, std::string_view bus);  // IOSLOT2
  static std::string MakePdistr(int cpu, int bank, int dimm);     // DIMM102
  static std::string MakePdistr_paroli(int n);                    // PAR0

  // The number, 0 to 3, of the card slot on bus "A" or "B" of a board half; -1 when there is none.
  static int CardSlot(int half, std::string_view bus);

  static void ConvPortId(int portid, int& exp, int& agent);

  // Bits `lo` to `hi` of the value, shifted down; 0 for a negative value or an empty range.
  static int extract_bits(int value, int lo, int hi);
  static void ConvClassCode(int code, int& base, int& sub, int& progIf);

  // "ONLINE", "OFFLINE", "POWEROFF" or "UNKNOWN".
  static std::string CPUStatus(int cpuid);

  // The error counters of a disk driver instance. Without readable statistics the result is false
  // and all three are 0.
  static bool DiskErrCnts(kstat_ctl* kc, const std::string& module, int instance, unsigned& hard,
                          unsigned& soft, unsigned& transport);
};
