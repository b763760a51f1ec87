#include "kdt/kdtTypeGuess.h"

#include <cstddef>

#include "platform/devinfo.h"

namespace {

constexpr std::size_t kWordSize = 4;

// Runs of printable characters, each ended by one NUL or by the end of the data.
bool LooksLikeText(std::span<const unsigned char> data) {
  bool inRun = false;
  for (const unsigned char byte : data) {
    const bool printable = byte >= ' ' && byte <= '~';
    if (!printable && (byte != 0 || !inRun)) return false;
    inRun = printable;
  }
  return true;
}

}  // namespace

int kdtGuessType(std::span<const unsigned char> data) {
  if (data.empty()) return DI_PROP_TYPE_BOOLEAN;
  if (LooksLikeText(data)) return DI_PROP_TYPE_STRING;
  return data.size() % kWordSize == 0 ? DI_PROP_TYPE_INT : DI_PROP_TYPE_BYTE;
}
