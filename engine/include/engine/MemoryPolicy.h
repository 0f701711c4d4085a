#pragma once
// How the program asks the C library's allocator to keep a long session's resident memory
// flat. Decoded pictures are megabytes each and come and go with every screen, decoded on
// worker threads and freed on the main one.

namespace engine {

// Once, when the program starts, before any thread: every picture gets a mapping of its
// own that goes back to the system on release, and the threads share few heaps.
void useSteadyAllocator();

// Hands the free pages of every heap back to the system: after a screen's pictures went.
void returnFreedMemory();

}  // namespace engine
