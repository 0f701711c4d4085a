#pragma once
// Wall-clock seconds for the game's clock-seeded randomness. Headless, it is the
// simulated clock: the epoch given at launch plus the frame time.

namespace engine {

class Clock {
 public:
  static long wholeSecondsNow();
  static void useSimulatedTime(long epochSeconds);  // headless: epoch + Director::elapsedSeconds
  static void useRealTime();
};

}  // namespace engine
