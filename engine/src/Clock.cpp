/*
 * Gives the time in whole seconds, either from the system or as a fixed epoch plus the director's
 * elapsed time.
 */
#include "engine/Clock.h"

#include <cmath>
#include <ctime>

#include "engine/Director.h"

namespace engine {

namespace {

struct ClockState {
  bool simulated = false;
  long epochSeconds = 0;
};

ClockState& state() {
  static ClockState instance;
  return instance;
}

}  // namespace

long Clock::wholeSecondsNow() {
  if (state().simulated) {
    // The small margin keeps a sum just short of a second from losing it: 2.9999999 counts as 3.
    return state().epochSeconds + static_cast<long>(std::floor(Director::shared().elapsedSeconds() + 1e-6));
  }
  return static_cast<long>(std::time(nullptr));
}

void Clock::useSimulatedTime(long epochSeconds) {
  state().simulated = true;
  state().epochSeconds = epochSeconds;
}

void Clock::useRealTime() { state().simulated = false; }

}  // namespace engine
