// The tool's form of the log stream: a line in the log file for each message.

#include "tk/tkLog.h"

void tkLog::info(const std::string& msg) { elog << INFO << msg << std::endl; }
void tkLog::warn(const std::string& msg) { elog << WARN << msg << std::endl; }
void tkLog::err(const std::string& msg) { elog << SEVR << msg << std::endl; }

void tkLog::logmsg(const std::string& /*level*/, const std::string& /*msg*/) {}
