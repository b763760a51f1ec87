#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

void platform::PreferLargePages() {
  constexpr int kStep = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kStep);  // large blocks come from the heap too
  mallopt(M_TOP_PAD, kStep);
  void* oldEnd = sbrk(0);
  void* volatile growth = std::malloc(kStep / 2);  // advice holds only for what is already mapped
  madvise(oldEnd, kStep, MADV_HUGEPAGE);
  std::free(growth);
}
