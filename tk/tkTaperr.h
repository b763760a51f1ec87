#pragma once

#include <optional>
#include <string_view>

#include "tk/tkErrCounter.h"

struct tkTaperrRule {
  using Key = int;
  static constexpr std::string_view kClue = "st(";
  static constexpr std::string_view kTitle = "========== Tape Error Counts ==========";
  static std::optional<Key> Match(std::string_view line);
  static tkErrState<Key> state;
};

// The system log's lines about each tape driver instance, "st(3)".
class tkTaperr final : public tkErrCounter<tkTaperrRule> {
 public:
  using tkErrCounter::tkErrCounter;
};
