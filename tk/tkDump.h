#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One line of a diagnostic block: a label, which brings its own padding, and a value.
struct tkDumpRow {
  tkDumpRow(std::string_view label, std::string_view value) : text(label) { text += value; }
  tkDumpRow(std::string_view label, std::integral auto value)
      : tkDumpRow(label, std::to_string(value)) {}

  std::string text;
};

// Prints the title, the rows and a closing line of stars on standard output.
void tkDump(std::string_view title, const std::vector<tkDumpRow>& rows, std::size_t closingStars);
