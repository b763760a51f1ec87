#pragma once

#include <string>

// A 24-bit PCI class code, split into its three bytes. A code with an unknown base class reads as
// 0.
class tkClassCode {
 public:
  tkClassCode() = default;
  explicit tkClassCode(int code) { SetClassCode(code); }

  void SetClassCode(int code);

  int GetClassCode() const { return classCode; }
  int GetBaseClass() const { return baseClass; }
  int GetSubClass() const { return subClass; }
  int GetProgIf() const { return progIf; }

  bool IsBridgeDevice() const;

  // "Display Controller"; for storage and network classes, "Network Controller(Ethernet)".
  std::string GetClassStr() const;

  static int extract_bits(int value, int low, int high);

 private:
  int classCode = 0;
  int baseClass = 0;
  int subClass = 0;
  int progIf = 0;
};
