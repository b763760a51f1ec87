#pragma once

#include <span>

// The device-tree library's type code that raw bytes most likely have.
int kdtGuessType(std::span<const unsigned char> data);
