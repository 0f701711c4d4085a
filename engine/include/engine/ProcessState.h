#pragma once
// The engine's process-wide state in one place: what a fresh process starts with.

namespace engine {

// Drops the scenes, the pending autoreleased objects, the observers, the downloads,
// every cached picture and font, the search list, the recorded sounds and the addresses
// handed to the browser. The headless runner calls it when it starts and when it ends, so
// no run sees what another left.
void resetProcessState();

}  // namespace engine
