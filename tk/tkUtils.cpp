#include "tk/tkUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "platform/host.h"

namespace {

constexpr int kAgentBits = 5;
constexpr int kHighestValueBit = 30;

// Each label followed by its number.
std::string Numbered(std::initializer_list<std::pair<std::string_view, int>> pieces) {
  std::string text;
  for (const auto& [label, number] : pieces) {
    std::array<char, 12> digits;
    text.append(label).append(digits.data(),
                              std::to_chars(digits.begin(), digits.end(), number).ptr);
  }
  return text;
}

}  // namespace

std::string tkUtils::Conv(std::string_view prefix, int n) { return Numbered({{prefix, n}}); }

std::string tkUtils::ConvCPUBrd(int exp, int /*slot*/) { return Conv("SB", exp); }
std::string tkUtils::ConvDCPUBrd(int exp, int /*slot*/) { return Conv("IO", exp); }
std::string tkUtils::ConvIOBrd(int exp, int /*slot*/) { return Conv("IO", exp); }
std::string tkUtils::ConvQIBrd(int exp, int /*slot*/) { return Conv("IO", exp); }

std::string tkUtils::ConvCPU(int exp, int slot, int cpu) {
  return Numbered({{slot == 0 ? "SB" : "IO", exp}, {"/P", cpu}});
}

std::string tkUtils::ConvIOCard(int exp, int /*slot*/, int card, std::string_view bus) {
  return Numbered({{"IO", exp}, {bus == "A" ? "/C3V" : "/C5V", card}});
}

std::string tkUtils::ConvParoliCard(int exp, int n) {
  return Conv("IO", exp) + (n == 2 ? "/PAR0" : "/PAR1");
}

std::string tkUtils::ConvQCI(int exp) { return Conv("IO", exp) + "/QCI"; }

std::string tkUtils::ConvMem(int exp, int /*slot*/, int cpu) { return ConvCPU(exp, 0, cpu); }

std::string tkUtils::ConvMem(int exp, int /*slot*/, int cpu, int bank) {
  return Numbered({{"SB", exp}, {"/P", cpu}, {"/B", bank}});
}

std::string tkUtils::ConvMem(int exp, int /*slot*/, int cpu, int bank, int dimm) {
  return Numbered({{"SB", exp}, {"/P", cpu}, {"/B", bank}, {"/D", dimm}});
}

std::string tkUtils::MakePdistr(int exp, int slot) { return Numbered({{"SLOT", slot}, {"", exp}}); }

std::string tkUtils::MakePdistr(int cpu) { return Conv("PROC", cpu); }

std::string tkUtils::MakePdistr(int half, std::string_view bus) {
  const int cardSlot = CardSlot(half, bus);
  return cardSlot >= 0 ? Conv("IOSLOT", cardSlot) : "IOSLOT";
}

std::string tkUtils::MakePdistr(int cpu, int bank, int dimm) {
  return Numbered({{"DIMM", cpu}, {"", bank}, {"", dimm}});
}

std::string tkUtils::MakePdistr_paroli(int n) { return n == 2 || n == 3 ? Conv("PAR", n - 2) : ""; }

int tkUtils::CardSlot(int half, std::string_view bus) {
  if ((half != 0 && half != 1) || (bus != "A" && bus != "B")) return -1;
  return 2 * half + (bus == "A" ? 0 : 1);
}

void tkUtils::ConvPortId(int portid, int& exp, int& agent) {
  exp = portid >> kAgentBits;
  agent = portid & ((1 << kAgentBits) - 1);
}

int tkUtils::extract_bits(int value, int lo, int hi) {
  hi = std::min(hi, kHighestValueBit);
  if (value < 0 || lo < 0 || hi < lo) return 0;
  const unsigned mask = (1U << (hi - lo + 1)) - 1;
  return (value >> lo) & static_cast<int>(mask);
}

void tkUtils::ConvClassCode(int code, int& base, int& sub, int& progIf) {
  base = extract_bits(code, 16, 23);
  sub = extract_bits(code, 8, 15);
  progIf = extract_bits(code, 0, 7);
}

std::string tkUtils::CPUStatus(int cpuid) {
  platform::ProcessorInfo info{};
  if (cpuid < 0 || platform::processor_info(cpuid, &info) == -1) return "UNKNOWN";
  switch (info.state) {
    case platform::P_ONLINE:
      return "ONLINE";
    case platform::P_OFFLINE:
      return "OFFLINE";
    case platform::P_POWEROFF:
      return "POWEROFF";
    default:
      return "UNKNOWN";
  }
}

bool tkUtils::DiskErrCnts(kstat_ctl* kc, const std::string& module, int instance, unsigned& hard,
                          unsigned& soft, unsigned& transport) {
  hard = soft = transport = 0;
  if (kc == nullptr) return false;
  const kstat_record* record = kstat_lookup(kc, (module + "err").c_str(), instance, nullptr);
  if (record == nullptr || kstat_read(kc, record) == -1) return false;

  const auto counter = [record](const char* name) {
    const std::uint32_t* value = kstat_data_lookup(record, name);
    return value != nullptr ? *value : 0;
  };
  hard = counter("Hard Errors");
  soft = counter("Soft Errors");
  transport = counter("Transport Errors");
  return true;
}
