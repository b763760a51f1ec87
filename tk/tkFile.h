#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

#include "tk/tkScoped.h"

// Opening the system's fixed paths. None of these blocks, whatever stands at the path.
namespace tkFile {

tkDescriptor OpenToRead(std::string_view path);

// For a file in a folder that anyone can write: opens only a regular file, never through a link.
tkDescriptor OpenRegular(std::string_view path, int flags);

void Remove(std::string_view path);

// Gives the file the content that `write` produces; false when that could not be stored.
//
// A reader sees either the old file or the new one, and a failure leaves the old one whole. That
// takes a temporary file with the old one's owner, group and permissions; where there can be none,
// or the name is a symbolic link, the file is written in place.
bool Rewrite(std::string_view path, const std::function<void(FILE*)>& write);

}  // namespace tkFile
