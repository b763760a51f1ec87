/*
 * Logs through elog and a second tkLog, then checks that each message gained a newline and that
 * logmsg wrote nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"
#include "tests/support/scratch_domain.h"
#include "tk/tkLog.h"

TEST(ToolLog, WritesAndFlushesOneLineForEachMessage) {
  elog.info("");
  elog.warn("careful");
  elog.logmsg("error", "goes nowhere");
  tkLog().err("through another object\n");

  EXPECT_EQ(ReadFile(platform::Resolve("/tmp/agentlog." + std::to_string(getpid()))),
            "INFO \nWARN careful\nSEVR through another object\n\n");
}
