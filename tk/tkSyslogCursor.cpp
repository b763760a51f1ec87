#include "tk/tkSyslogCursor.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "tk/tkFile.h"
#include "tk/tkLineReader.h"
#include "tk/tkLog.h"
#include "tk/tkText.h"

namespace {

constexpr std::size_t kLongestLine = 999;

}  // namespace

std::optional<long> tkSyslogCursor::SizeIfModified() {
  struct stat status {};
  if (stat(platform::Resolve(fname).c_str(), &status) != 0) {
    WarnCouldNot("open");
    return std::nullopt;
  }
  if (status.st_mtime <= mod_time) return std::nullopt;
  mod_time = status.st_mtime;
  return status.st_size;
}

void tkSyslogCursor::Scan(long size, std::string_view clue, const LineHandler& handle) {
  tkDescriptor file = tkFile::OpenToRead(fname);
  if (!file) return WarnCouldNot("open");

  // The log has shrunk, so it was rotated. Counting resumes with the next line written.
  if (offset != 0 && offset > size) {
    if (const off_t end = lseek(file.Get(), 0, SEEK_END); end >= 0) offset = end;
    return;
  }
  if (offset != 0 && lseek(file.Get(), offset, SEEK_SET) < 0) return WarnCouldNot("read");

  const long start = offset;
  tkLineReader lines(std::move(file), kLongestLine);
  while (const auto line = lines.NextThatMayHold(clue)) {
    handle(*line);
    offset = start + lines.Consumed();  // line by line, so that an exception counts none twice
  }
  offset = start + lines.Consumed();
}

void tkSyslogCursor::WarnCouldNot(std::string_view verb) const {
  elog.warn(tkText::Concat({"Could not ", verb, " syslog file to collect ", kind, " errors"}));
}
