/*
 * Decides whether today's play has used up the minutes kept in the settings store, unless the
 * limit was lifted today. The lift is stored as a day, so it lapses when the day changes, with no
 * reset.
 */
#include "core/DailyLimit.h"

#include <algorithm>

#include "core/PlayRecord.h"
#include "core/PlayTime.h"
#include "engine/KeyValueStore.h"

namespace DailyLimit {

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
const char* const kMinutesKey = "limit_minutes";
const char* const kLiftedDayKey = "limit_lifted_day";

bool isChoice(int value) { return std::find(choices().begin(), choices().end(), value) != choices().end(); }

}  // namespace

const std::vector<int>& choices() {
  static const std::vector<int> minutes = {0, 10, 15, 20, 30};
  return minutes;
}

int minutes() {
  const int stored = store().getInteger(kMinutesKey, 0);
  return isChoice(stored) ? stored : 0;
}

void setMinutes(int value) {
  if (isChoice(value)) store().setInteger(kMinutesKey, value);
}

bool isLiftedToday() { return store().getInteger(kLiftedDayKey, -1) == static_cast<int>(PlayRecord::today()); }

void liftForToday() { store().setInteger(kLiftedDayKey, static_cast<int>(PlayRecord::today())); }

bool isReached() {
  const int limit = minutes();
  // The test for 0 must stay: off would otherwise count as reached at once, 0 >= 0. A choice of 15
  // is reached at 900 seconds.
  return limit > 0 && !isLiftedToday() && PlayTime::secondsToday() >= limit * 60;
}

}  // namespace DailyLimit
