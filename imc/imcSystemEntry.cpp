#include "imc/imcSystemEntry.h"

#include <string>

#include "platform/host.h"
#include "tk/tkText.h"

namespace {

std::string AskHost(int command) {
  std::array<char, 200> answer{};
  if (platform::sysinfo(command, answer.data(), answer.size()) == -1) return "";
  return std::string(tkText::OfField(answer));
}

}  // namespace

imcSystemEntry::imcSystemEntry() {
  put(HOSTNAME, AskHost(platform::SI_HOSTNAME));
  put(SERIAL_NUMBER, AskHost(platform::SI_HW_SERIAL));
  put(OS, tkText::Concat({AskHost(platform::SI_SYSNAME), AskHost(platform::SI_RELEASE)}));
  put(OS_VERSION, AskHost(platform::SI_VERSION));
  put(ARCHITECTURE, AskHost(platform::SI_ARCHITECTURE));
  put(MACHINE, AskHost(platform::SI_MACHINE));
  put(PLATFORM, "Corvane");
  put(TIMESTAMP, tkText::Now());
  put(CHANGE_COUNT, "0");
  set_sort_key_1(StaticIndex());
}
