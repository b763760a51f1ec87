#pragma once

#include <fstream>
#include <string>

// The log stream, open on /tmp/agentlog.<pid>. If that file cannot be had, writes are dropped.
//
// Where the messages go depends on the deliverable: the tool links tkLogToFile.cpp, the package
// tkLogToAgent.cpp.
class tkLog : public std::ofstream {
 public:
  tkLog();

  const std::string& GetHdrText() const { return hdrText; }
  void SetHdrText(const std::string& text) { hdrText = text; }

  void info(const std::string& msg);
  void warn(const std::string& msg);
  void err(const std::string& msg);

  // Hands a message to the agent; does nothing in the tool.
  void logmsg(const std::string& level, const std::string& msg);

 private:
  std::string hdrText;
};

extern tkLog elog;

inline tkLog& operator<<(tkLog& log, tkLog& (*manipulator)(tkLog&)) { return manipulator(log); }

tkLog& SEVR(tkLog& log);
tkLog& WARN(tkLog& log);
tkLog& INFO(tkLog& log);
tkLog& HDR(tkLog& log);   // the header text
tkLog& LHDR(tkLog& log);  // the time, a blank and the header text
