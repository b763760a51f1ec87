#pragma once

#include <string>
#include <utility>

// One value of a device-tree property: an integer or a text.
class kdtPvalBase {
 public:
  virtual ~kdtPvalBase() = default;

 protected:
  kdtPvalBase() = default;
};

// An integer, or one byte of a byte array as 0 to 255.
class kdtIntPval final : public kdtPvalBase {
 public:
  kdtIntPval() = default;
  explicit kdtIntPval(int value) : pval(value) {}

  int GetPval() const { return pval; }
  std::string GetPvalAsStr() const { return std::to_string(pval); }

 private:
  int pval = 0;
};

class kdtStringPval final : public kdtPvalBase {
 public:
  kdtStringPval() = default;
  explicit kdtStringPval(std::string value) : pval(std::move(value)) {}

  const std::string& GetPval() const { return pval; }

 private:
  std::string pval;
};

// The value as text, whichever kind it is.
inline std::string kdtTextOf(const kdtPvalBase& value) {
  const auto* number = dynamic_cast<const kdtIntPval*>(&value);
  return number != nullptr ? number->GetPvalAsStr()
                           : dynamic_cast<const kdtStringPval&>(value).GetPval();
}
