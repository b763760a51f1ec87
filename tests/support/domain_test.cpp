/*
 * Collects what the log stream passes to ddlPrint in one process-wide list, less the final
 * newline. The constructor clears that list last, after resetting both counters and the enclosure
 * list, so a test sees only the messages it caused itself.
 */
#include "tests/support/domain_test.h"

#include <string_view>
#include <utility>

#include "platform/agent.h"
#include "platform/standin/source.h"
#include "tk/tkDimmerr.h"
#include "tk/tkEncl.h"
#include "tk/tkTaperr.h"

namespace {

std::vector<std::string> messages;

}  // namespace

void ddlPrint(const char* level, const char* message) {
  std::string_view text = message;
  ASSERT_TRUE(text.ends_with('\n')) << text;
  text.remove_suffix(1);
  messages.push_back(std::string(level) + ": " + std::string(text));
}

DomainTest::DomainTest() {
  tkTaperr().ChgSyslogFile("/var/adm/messages");
  tkDimmerr().ChgSyslogFile("/var/adm/messages");
  domain.Write("/tmp/tallymod_enclosures.txt", "");
  tkEncl().CheckEnclosures();
  platform::standin::BeginRound();
  messages.clear();
}

std::vector<std::string> DomainTest::Logged() { return std::exchange(messages, {}); }
