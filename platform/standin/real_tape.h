#pragma once

#include <cstdint>

namespace platform::standin {

// Asks a real drive for its status register; -1 on failure. It has a file of its own because the
// host's tape header defines the platform's request names as macros.
int RealTapeStatus(int descriptor, std::int16_t* statusRegister);

}  // namespace platform::standin
