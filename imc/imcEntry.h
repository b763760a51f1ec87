#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imc/imcEntryBase.h"

// Everything in which one kind of record differs from another.
struct imcKind {
  struct Label {
    int field = -1;
    std::string_view text;
  };

  // Prints a record of this kind on standard output.
  void Dump(const imcEntryBase& record) const;

  std::string_view className;
  std::string_view key;
  std::span<const char* const> fieldNames;
  std::string_view image = imcNoImage;
  std::string_view viewPoints = imcNull;

  // For Dump, which labels a field with its name in capitals unless it is listed here.
  std::size_t labelWidth = 0;
  Label labels[6] = {};
};

// The operations of a record kind. The Schema supplies `keys`, which names the fields in order, and
// an imcKind called `kind`.
template <class Schema>
class imcEntry : public imcEntryBase, public Schema {
 public:
  using typename Schema::keys;
  static constexpr keys kIdentity{};  // field 0

  imcEntry() : imcEntryBase(kFieldCount) {
    SetViewPoints(Schema::kind.viewPoints);
    SetImageName(Schema::kind.image);
  }

  const std::string& getValue(keys field) const { return get(field); }

  // Storing the identity sets the sort key; appending to it does not.
  void putValue(keys field, std::string_view value) {
    put(field, value);
    if (field == kIdentity) set_sort_key_1(Index());
  }
  void appendValue(keys field, std::string_view value) { append(field, value); }

  // putValue for several fields. The values are copied first, since they may be those very fields.
  void Fill(std::initializer_list<std::pair<keys, std::string_view>> values) {
    const std::vector<std::pair<keys, std::string>> copies(values.begin(), values.end());
    for (const auto& [field, value] : copies) putValue(field, value);
  }

  static constexpr std::string_view TableKey() { return Schema::kind.key; }
  std::string_view Key() const override { return Schema::kind.key; }
  std::string_view Index() const override { return get(kIdentity); }

  int GetFieldCount() const override { return kFieldCount; }
  std::string_view GetFieldName(int index) const override {
    if (index < 0 || index >= GetFieldCount()) return {};
    return Schema::kind.fieldNames[static_cast<std::size_t>(index)];
  }

  void Dump() const { Schema::kind.Dump(*this); }

 private:
  static constexpr int kFieldCount = static_cast<int>(Schema::kind.fieldNames.size());
};
