#pragma once

// Removable-media names. Each call gives null when there is none, or else a text of the library's
// that lasts until the next scan of the devices begins.

const char* volmgt_symname(const char* path);
const char* media_findname(const char* symbolicName);
