/*
 * Measures play as the clock's distance from the last flush, or from the first begin, while at
 * least one screen is on; begin and end must pair up, and overlapping screens are counted once.
 */
#include "core/PlayTime.h"

#include "core/PlayRecord.h"
#include "engine/Clock.h"

namespace PlayTime {

namespace {

int screensOn = 0;
long countedUpTo = 0;  // the clock's second up to which play is in the record

int pending() {
  if (screensOn <= 0) return 0;
  const long now = engine::Clock::wholeSecondsNow();
  return now > countedUpTo ? static_cast<int>(now - countedUpTo) : 0;
}

}  // namespace

void begin() {
  if (screensOn++ == 0) countedUpTo = engine::Clock::wholeSecondsNow();
}

void end() {
  if (screensOn <= 0) return;
  // Must run before the count drops, since pending gives 0 with no screen on.
  flush();
  --screensOn;
}

void flush() {
  const int seconds = pending();
  if (seconds <= 0) return;
  PlayRecord::addSecondsPlayed(seconds);
  countedUpTo = engine::Clock::wholeSecondsNow();
}

int secondsToday() { return PlayRecord::secondsOnDay(0) + pending(); }

}  // namespace PlayTime
