#pragma once

namespace platform {

// Advises the host to give this process its heap in large pages. It retunes the allocator, so it is
// for a program's own use and never for a library's.
void PreferLargePages();

}  // namespace platform
