#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/devinfo.h"

// The first `count` texts of one of the library's blocks; none when it is null.
std::vector<std::string> kdtSplitBlock(const char* block, int count);

// A property as the device-tree library holds it. Kernel and PROM properties are asked through
// different calls; this is the one reader of both, for the snapshot and for the listing.
class kdtRawProperty {
 public:
  explicit kdtRawProperty(di_prop* kernelProperty) : kernel(kernelProperty) {}
  kdtRawProperty(di_prom_handle* handle, di_node* owner, di_prom_prop* promProperty)
      : promHandle(handle), node(owner), prom(promProperty) {}

  bool InProm() const { return prom != DI_PROM_PROP_NIL; }
  const char* Name() const;

  // The bytes that a guess goes by; none when they cannot be read.
  std::optional<std::span<const unsigned char>> Data() const;

  // The library's type code or, where it knows none, a guess; -1 when there is nothing to go by.
  int Type() const;

  // The values; none when the library's call fails.
  std::optional<std::span<const int>> Ints() const;
  std::optional<std::vector<std::string>> Strings() const;
  std::optional<std::span<const unsigned char>> Bytes() const;

 private:
  di_prop* kernel = DI_PROP_NIL;
  di_prom_handle* promHandle = DI_PROM_HANDLE_NIL;
  di_node* node = DI_NODE_NIL;
  di_prom_prop* prom = DI_PROM_PROP_NIL;
};
