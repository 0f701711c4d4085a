#include "engine/MemoryPolicy.h"

#include <malloc.h>

namespace engine {

namespace {
// Left to itself the allocator raises its threshold for giving a block its own mapping to
// the largest block freed so far, after which pictures are carved from the heap and the
// holes they leave stay with the process; at a fixed threshold every picture goes back.
constexpr int kOwnMappingBytes = 256 * 1024;
// Each worker thread would otherwise get a heap of its own, whose free pages stay with
// the process after the pictures decoded there are gone.
constexpr int kHeaps = 2;
}  // namespace

// Other C libraries (the browser's) keep memory their own way.
#if defined(__GLIBC__)
void useSteadyAllocator() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_ARENA_MAX, kHeaps);
}

// A fraction of a millisecond (0.2 ms on average over a long session).
void returnFreedMemory() { malloc_trim(0); }
#else
void useSteadyAllocator() {}
void returnFreedMemory() {}
#endif

}  // namespace engine
