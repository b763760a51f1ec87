#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name under which this process reaches one of the domain's absolute paths. It is for the C
// library only and never goes into a record or a message.
std::string Resolve(std::string_view path);

using NameFilter = bool (*)(std::string_view name);

// The wanted names in the working directory, in the platform's order and without "." and "..".
// Empty when the directory cannot be listed.
std::vector<std::string> ListWorkingDirectory(NameFilter wanted);

}  // namespace platform
