/*
 * Reads a property's name, type and values through one interface, choosing the kernel or the PROM
 * call by which pointer was set at construction. Type() depends on Data() when no type is
 * declared, and Data() on Bytes() for kernel properties. Arrays are views of the library's memory,
 * while texts are copied out.
 */
#include "kdt/kdtRawProperty.h"

#include "kdt/kdtTypeGuess.h"

namespace {

template <class Value>
std::optional<std::span<const Value>> Array(const Value* values, int count) {
  // Checked before the cast, which would turn -1 into an enormous length. Zero is a success with
  // an empty view.
  if (count < 0) return std::nullopt;
  return std::span(values, static_cast<std::size_t>(count));
}

}  // namespace

std::vector<std::string> kdtSplitBlock(const char* block, int count) {
  std::vector<std::string> texts;
  // Each step skips a text and its NUL: "ab" moves 3 bytes on. `count` must not exceed the texts
  // present, as nothing else bounds the reading.
  for (; block != nullptr && count > 0; --count) block += texts.emplace_back(block).size() + 1;
  return texts;
}

const char* kdtRawProperty::Name() const {
  return InProm() ? di_prom_prop_name(prom) : di_prop_name(kernel);
}

std::optional<std::span<const unsigned char>> kdtRawProperty::Data() const {
  if (!InProm()) return Bytes();
  const unsigned char* data = nullptr;
  const int length = di_prom_prop_data(prom, &data);
  return Array(data, length);
}

int kdtRawProperty::Type() const {
  // PROM properties start as unknown and so are always guessed: bytes 0, 0, 0, 2 are no text but
  // fill a word, giving DI_PROP_TYPE_INT.
  const int declared = InProm() ? DI_PROP_TYPE_UNKNOWN : di_prop_type(kernel);
  if (declared != DI_PROP_TYPE_UNKNOWN) return declared;
  const auto data = Data();
  return data ? kdtGuessType(*data) : -1;
}

std::optional<std::span<const int>> kdtRawProperty::Ints() const {
  const int* values = nullptr;
  const int count = InProm() ? di_prom_prop_lookup_ints(promHandle, node, Name(), &values)
                             : di_prop_ints(kernel, &values);
  return Array(values, count);
}

std::optional<std::vector<std::string>> kdtRawProperty::Strings() const {
  const char* block = nullptr;
  const int count = InProm() ? di_prom_prop_lookup_strings(promHandle, node, Name(), &block)
                             : di_prop_strings(kernel, &block);
  // Needed before the split, which would make a failure look like an empty list.
  if (count < 0) return std::nullopt;
  return kdtSplitBlock(block, count);
}

std::optional<std::span<const unsigned char>> kdtRawProperty::Bytes() const {
  const unsigned char* values = nullptr;
  const int count = InProm() ? di_prom_prop_lookup_bytes(promHandle, node, Name(), &values)
                             : di_prop_bytes(kernel, &values);
  return Array(values, count);
}
