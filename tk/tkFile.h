#pragma once

#include <string_view>

#include "tk/tkScoped.h"

// Opening the system's fixed paths. None of these blocks, whatever stands at the path.
namespace tkFile {

tkDescriptor OpenToRead(std::string_view path);

// For a file in a folder that anyone can write: opens only a regular file, never through a link.
tkDescriptor OpenRegular(std::string_view path, int flags);

void Remove(std::string_view path);

}  // namespace tkFile
