#pragma once

// The management agent's message sink, resolved from the process that loads the package.
// `level` is "info", "warning" or "error"; `message` ends in a newline.
extern "C" [[gnu::visibility("default")]] void ddlPrint(const char* level, const char* message);
