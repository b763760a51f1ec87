/*
 * Asks the tape driver through MTIOCGET and keeps the low 16 bits of mt_dsreg; failure leaves
 * *statusRegister untouched.
 */
#include "platform/standin/real_tape.h"

#include <sys/ioctl.h>
#include <sys/mtio.h>

namespace platform::standin {

int RealTapeStatus(int descriptor, std::int16_t* statusRegister) {
  mtget status{};
  if (ioctl(descriptor, MTIOCGET, &status) != 0) return -1;
  *statusRegister = static_cast<std::int16_t>(status.mt_dsreg);
  return 0;
}

}  // namespace platform::standin
