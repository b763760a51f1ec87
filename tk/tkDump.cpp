#include "tk/tkDump.h"

#include <iostream>

void tkDump(std::string_view title, const std::vector<tkDumpRow>& rows, std::size_t closingStars) {
  std::cout << title << '\n';
  for (const tkDumpRow& row : rows) std::cout << row.text << '\n';
  std::cout << std::string(closingStars, '*') << std::endl;
}
