// The package's form of the log stream: messages go to the agent and the log file stays empty.

#include "platform/agent.h"
#include "tk/tkLog.h"

void tkLog::info(const std::string& msg) { logmsg("info", msg); }
void tkLog::warn(const std::string& msg) { logmsg("warning", msg); }
void tkLog::err(const std::string& msg) { logmsg("error", msg); }

void tkLog::logmsg(const std::string& level, const std::string& msg) {
  ddlPrint(level.c_str(), (msg + '\n').c_str());
}
