#pragma once

#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "tk/tkSyslogCursor.h"

// What one kind of error counter remembers for the life of the process.
template <class Key>
struct tkErrState {
  tkErrState(std::string_view errorKind, std::string_view file) : log(errorKind, file) {}

  tkSyslogCursor log;
  std::map<Key, int> errcntMap;
  bool newErrors = false;
};

// Counts the system log's error lines for each device. An object is only a handle: the counts and
// the place in the log are shared by all objects of a kind. The Rule supplies
//   Key      what identifies a device
//   kClue    a word that every error line holds
//   Match    the device that a line reports, if any
//   kTitle   the title of the diagnostic print
//   state    the kind's one tkErrState
template <class Rule>
class tkErrCounter {
 public:
  using Key = typename Rule::Key;

  tkErrCounter() = default;
  explicit tkErrCounter(const std::string& file) { Rule::state.log.SetFile(file); }

  // Counts the lines appended since the last refresh.
  void UpdateErrList() {
    Rule::state.newErrors = false;
    if (const auto size = Rule::state.log.SizeIfModified()) update(*size);
  }

  void update(long size) {
    Rule::state.log.Scan(size, Rule::kClue, [](std::string_view line) {
      if (const auto key = Rule::Match(line)) {
        ++Rule::state.errcntMap[*key];
        Rule::state.newErrors = true;
      }
    });
  }

  int ErrCount(const Key& key) const {
    const auto count = Rule::state.errcntMap.find(key);
    return count != Rule::state.errcntMap.end() ? count->second : 0;
  }

  // Whether the last refresh counted anything.
  bool NewErrs() const { return Rule::state.newErrors; }

  // Starts afresh on another log.
  void ChgSyslogFile(const std::string& file) {
    Rule::state.log.Rewind();
    Rule::state.errcntMap.clear();
    Rule::state.log.SetFile(file);
  }

  void DumpErrList() const {
    std::cout << Rule::kTitle << '\n';
    for (const auto& [key, count] : Rule::state.errcntMap) {
      std::cout << "Key: " << key << " Value: " << count << '\n';
    }
    std::cout << std::endl;
  }
};
