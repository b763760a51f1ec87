#include "tk/tkLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ext/stdio_filebuf.h>

#include <string_view>

#include "tk/tkFile.h"
#include "tk/tkLoadOrder.h"
#include "tk/tkText.h"

[[gnu::init_priority(tkLoadOrder::kLog)]] tkLog elog;

namespace {

// The name is predictable and anyone can write the folder, so what is found there may be a trap.
tkDescriptor OpenLogFile() {
  const tkDescriptor file = tkFile::OpenRegular("/tmp/agentlog." + std::to_string(getpid()),
                                                O_WRONLY | O_APPEND | O_CREAT);
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return {};
  if (status.st_nlink != 1 || status.st_uid != geteuid()) return {};
  // In a process started with standard output closed, the log must not take its place.
  return tkDescriptor(fcntl(file.Get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
}

tkLog& Write(tkLog& log, std::string_view text) {
  log << text;
  return log;
}

}  // namespace

tkLog::tkLog() {
  if (tkDescriptor file = OpenLogFile()) {
    // std::ofstream opens by name only, so the checked descriptor comes in through a buffer.
    __gnu_cxx::stdio_filebuf<char> opened(file.Release(), out | app);
    rdbuf()->swap(opened);
  }
  if (!is_open()) setstate(failbit);
}

tkLog& SEVR(tkLog& log) { return Write(log, "SEVR "); }
tkLog& WARN(tkLog& log) { return Write(log, "WARN "); }
tkLog& INFO(tkLog& log) { return Write(log, "INFO "); }
tkLog& HDR(tkLog& log) { return Write(log, log.GetHdrText()); }
tkLog& LHDR(tkLog& log) { return Write(log, tkText::Now() + ' ') << HDR; }
