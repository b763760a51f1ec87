#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kdt/kdtPval.h"

// A view of a property's values, which lasts as long as the property.
using kdtPvals = std::span<const std::unique_ptr<kdtPvalBase>>;

// The values as integers; none when they are texts.
inline std::vector<int> kdtIntsOf(kdtPvals values) {
  std::vector<int> numbers;
  for (const auto& value : values) {
    if (const auto* number = dynamic_cast<const kdtIntPval*>(value.get())) {
      numbers.push_back(number->GetPval());
    }
  }
  return numbers;
}

// A named list of values, all of one kind. The list may be empty.
class kdtProperty {
 public:
  enum Ptype { PT_INT, PT_STRING };

  explicit kdtProperty(std::string propertyName, Ptype kind = PT_INT)
      : name(std::move(propertyName)), type(kind) {}

  void AddValue(std::unique_ptr<kdtPvalBase> value) { values.push_back(std::move(value)); }

  kdtPvals GetValues() const { return values; }
  const std::string& GetName() const { return name; }
  Ptype GetType() const { return type; }

 private:
  std::vector<std::unique_ptr<kdtPvalBase>> values;
  std::string name;
  Ptype type;
};
