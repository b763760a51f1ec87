#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A remembered place in the system log, from which each scan reads only what has been appended.
class tkSyslogCursor {
 public:
  using LineHandler = std::function<void(std::string_view line)>;

  // `errorKind` names what is being collected in the warnings: "tape" or "DIMM".
  tkSyslogCursor(std::string_view errorKind, std::string_view file)
      : kind(errorKind), fname(file) {}

  void SetFile(std::string file) { fname = std::move(file); }
  void Rewind() { offset = mod_time = 0; }

  // The log's size, if it has been modified in a later second than when last asked.
  std::optional<long> SizeIfModified();

  // Hands over, from the remembered place to the end, at least each line in which the clue occurs.
  void Scan(long size, std::string_view clue, const LineHandler& handle);

 private:
  void WarnCouldNot(std::string_view verb) const;

  std::string kind;
  std::string fname;
  long offset = 0;
  std::time_t mod_time = 0;
};
