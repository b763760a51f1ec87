#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name under which this process reaches one of the domain's absolute paths. It is for the C
// library only and never goes into a record or a message.
std::string Resolve(std::string_view path);

// The names in the working directory, in the platform's order and without "." and "..". Empty when
// the directory cannot be listed.
std::vector<std::string> ListWorkingDirectory();

}  // namespace platform
