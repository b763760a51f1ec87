#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// Special files and the tape requests. Paths are the domain's own. Every call returns -1 and sets
// errno on failure, like the C library call of the same name.
namespace platform {

struct FileSystemStatus {
  char type[64];
  std::uint64_t fragmentSize;
  std::uint64_t blocks;
  std::uint64_t freeBlocks;
  std::uint64_t files;
  std::uint64_t freeFiles;
};

int stat(const char* path, struct ::stat* status);
int statvfs(const char* path, FileSystemStatus* status);
ssize_t readlink(const char* path, char* buffer, std::size_t size);
int open(const char* path, int flags);

// Takes any descriptor, whoever opened it.
int close(int descriptor);

inline constexpr unsigned long MTIOCGET = 0x6d02;
inline constexpr unsigned long MTIOCGETDRIVETYPE = 0x6d03;

struct TapeStatus {
  std::int16_t statusRegister;
};

struct TapeDriveType {
  char name[64];
  char unused[56];
};

struct TapeDriveTypeRequest {
  int size;  // of the record below
  TapeDriveType* type;
};

int ioctl(int descriptor, unsigned long request, TapeStatus* status);
int ioctl(int descriptor, unsigned long request, TapeDriveTypeRequest* query);

}  // namespace platform
