#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tk/tkErrCounter.h"

struct tkDimmerrRule {
  using Key = std::string;
  static constexpr std::string_view kClue = "ECC";
  static constexpr std::string_view kTitle = "========== DIMM Error Counts ==========";
  static std::optional<Key> Match(std::string_view line);
  static tkErrState<Key> state;
};

// The system log's ECC lines about each DIMM, by its location name.
class tkDimmerr final : public tkErrCounter<tkDimmerrRule> {
 public:
  using tkErrCounter::tkErrCounter;
};
