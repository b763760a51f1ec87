#pragma once

// Facts about the host and its processors.
namespace platform {

inline constexpr int SI_SYSNAME = 1;
inline constexpr int SI_HOSTNAME = 2;
inline constexpr int SI_RELEASE = 3;
inline constexpr int SI_VERSION = 4;
inline constexpr int SI_MACHINE = 5;
inline constexpr int SI_ARCHITECTURE = 6;
inline constexpr int SI_HW_SERIAL = 7;

// Copies the answer into `buffer`, cut to fit and terminated. Returns -1 on failure.
int sysinfo(int command, char* buffer, long size);

inline constexpr int P_OFFLINE = 1;
inline constexpr int P_ONLINE = 2;
inline constexpr int P_POWEROFF = 5;

struct ProcessorInfo {
  int state;
};

// Returns -1 when there is no such processor.
int processor_info(int id, ProcessorInfo* info);

}  // namespace platform
