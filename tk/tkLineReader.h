#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "tk/tkScoped.h"

// Reads a file in lines of bounded length, in constant memory. A longer line arrives in pieces, and
// a NUL hides the rest of its piece.
class tkLineReader {
 public:
  tkLineReader(tkDescriptor opened, std::size_t longestPiece);

  // The next piece, with its newline if it has one. It lasts until the next call.
  std::optional<std::string_view> Next();

  // The same, after passing over, in bulk, pieces in which the word does not occur. The one that it
  // gives may still lack the word.
  std::optional<std::string_view> NextThatMayHold(std::string_view word);

  // How many bytes the pieces so far have covered.
  off_t Consumed() const { return consumed; }

 private:
  void Consume(std::size_t count);
  bool Refill();

  tkDescriptor file;
  std::size_t limit;
  std::vector<char> buffer;
  std::string_view unread;  // within `buffer`
  off_t consumed = 0;
};
