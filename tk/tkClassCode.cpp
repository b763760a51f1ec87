/*
 * Splits a device class code into its parts and names the class. SetClassCode has tkUtils do the
 * split and returns the object to its defaults when the base class has no entry in the name table.
 * That lets GetClassStr index the table without a check of its own.
 */
#include "tk/tkClassCode.h"

#include <iterator>
#include <span>
#include <string_view>

#include "tk/tkUtils.h"

namespace {

constexpr int kMassStorageClass = 1;
constexpr int kNetworkClass = 2;
constexpr int kBridgeClass = 6;

// The position in the table is the base class number, so entries must keep their order: "Bridge
// Device" is at 6, as kBridgeClass expects.
constexpr std::string_view tk_base_class_str[] = {
    "Backward Compatible Base Class",
    "Mass Storage Controller",
    "Network Controller",
    "Display Controller",
    "Multimedia Device",
    "Memory Controller",
    "Bridge Device",
    "Simple Communication Controller",
    "Base System Peripheral",
    "Input Device",
    "Docking Station",
    "Processor",
    "Serial Bus Controller",
    "Wireless Controller",
    "Intelligent IO Controller",
    "Satellite Communications Controller",
    "Encryption and Decryption Controller",
    "Data Acquisition and Signal Processing Controller",
    "Reserved",
    "Undefined",
};

constexpr std::string_view kMassStorageNames[] = {"SCSI", "IDE", "Floppy Disk", "IPI Bus", "RAID"};
constexpr std::string_view kNetworkNames[] = {"Ethernet", "Token Ring", "FDDI", "ATM"};

std::string SubClassSuffix(std::span<const std::string_view> names, int subClass) {
  // A negative subclass turns into a huge index, so one comparison covers both ends. Subclass 4 is
  // "RAID" for mass storage but "other" for a network, which has four names.
  const auto index = static_cast<std::size_t>(subClass);
  return '(' + std::string(index < names.size() ? names[index] : "other") + ')';
}

}  // namespace

void tkClassCode::SetClassCode(int code) {
  classCode = code;
  tkUtils::ConvClassCode(code, baseClass, subClass, progIf);
  if (baseClass >= std::ssize(tk_base_class_str)) *this = tkClassCode();
}

bool tkClassCode::IsBridgeDevice() const { return baseClass == kBridgeClass; }

std::string tkClassCode::GetClassStr() const {
  std::string name(tk_base_class_str[baseClass]);
  if (baseClass == kMassStorageClass) name += SubClassSuffix(kMassStorageNames, subClass);
  if (baseClass == kNetworkClass) name += SubClassSuffix(kNetworkNames, subClass);
  return name;
}

int tkClassCode::extract_bits(int value, int low, int high) {
  return tkUtils::extract_bits(value, low, high);
}
