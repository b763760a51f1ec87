/*
 * Writes each message to standard error after its level, adding no newline.
 */
#include "platform/agent.h"

#include <cstdio>

void ddlPrint(const char* level, const char* message) {
  std::fprintf(stderr, "%s: %s", level, message);
}
