/*
 * Keeps counts of tasks, seconds and section visits as integers in the key-value store, with no
 * copy in memory. Totals have a key per kind or section; daily counts live in reused slots, each
 * stamped with the day it belongs to. Writers collect their changes in a list and hand it to the
 * store in one call. Readers of a day check the stamp first and give zeros when the slot holds
 * another day.
 */
#include "core/PlayRecord.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/GameKinds.h"
#include "core/ScreenTable.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"

namespace PlayRecord {

namespace {

constexpr int kSecondsInDay = 24 * 60 * 60;
// The position here is the section index that ends up in the stored keys, so changing the order
// would hand one section's visits to another; kLearnDozens at position 1 uses record_visits1.
const int kSectionTags[kSections] = {ScreenTable::kLearnNumbers,     ScreenTable::kLearnDozens,
                                     ScreenTable::kLearnBigNumbers,  ScreenTable::kLearnAddition,
                                     ScreenTable::kLearnSubtraction, ScreenTable::kLearnCompare};

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

// A count the store holds: none when absent, negative or beyond most.
int count(const std::string& key, int most = 1 << 30) {
  const int value = store().getInteger(key, 0);
  return value < 0 || value > most ? 0 : value;
}

using Changes = std::vector<std::pair<std::string, int>>;

// Puts key's count plus amount into changes, which are written together.
void add(Changes& changes, const std::string& key, int amount) { changes.emplace_back(key, count(key) + amount); }

void add(const std::string& key, int amount) {
  Changes changes;
  add(changes, key, amount);
  store().setIntegers(changes);
}

// The last seven days live in seven slots, a day in slot day mod 7; a slot that holds
// another day holds nothing of the day asked for.
std::string slotKey(long day, const std::string& what) {
  return "record_day" + std::to_string(day % kDaysKept) + "_" + what;
}
bool slotHolds(long day) { return store().getInteger(slotKey(day, "date"), -1) == static_cast<int>(day); }

std::string kindKey(const char* what, int kind) { return std::string(what) + std::to_string(kind); }

// Makes today's slot today's, emptying what an older day left there; the changes are
// written with the first of today's.
void claimToday(Changes& changes) {
  const long day = today();
  if (slotHolds(day)) return;
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    changes.emplace_back(slotKey(day, kindKey("tasks", kind)), 0);
    changes.emplace_back(slotKey(day, kindKey("first", kind)), 0);
  }
  changes.emplace_back(slotKey(day, "seconds"), 0);
  changes.emplace_back(slotKey(day, "date"), static_cast<int>(day));
}

// A count of today's slot: none while the slot still holds an older day.
int todays(const std::string& key) { return slotHolds(today()) ? count(key) : 0; }

Tally tally(const std::string& tasksKey, const std::string& firstKey) {
  Tally t;
  t.tasks = count(tasksKey);
  // More right answers than tasks cannot be true, so such a value reads as none: 5 tasks with 7
  // right give 5 and 0.
  t.rightFirst = count(firstKey, t.tasks);
  return t;
}

bool isSection(int section) { return section >= 0 && section < kSections; }

}  // namespace

long dayOf(long seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&moment, &local);
  // tm_gmtoff is the local zone's distance from UTC in seconds: one hour east, 84600 (23:30 UTC)
  // becomes 88200 and so day 1, not day 0.
  const long shifted = seconds + local.tm_gmtoff;
  // Integer division rounds toward zero, so a negative moment is shifted first to round down: -1
  // gives -86400 / 86400 = -1, not 0.
  return shifted >= 0 ? shifted / kSecondsInDay : (shifted - kSecondsInDay + 1) / kSecondsInDay;
}

long today() { return dayOf(engine::Clock::wholeSecondsNow()); }

void taskAnswered(int kind, bool rightAtFirstTry) {
  if (!GameKinds::isKind(kind)) return;
  const long day = today();
  Changes changes;
  const std::string tasksToday = slotKey(day, kindKey("tasks", kind)), firstToday = slotKey(day, kindKey("first", kind));
  // Read through todays and not through add, which would build on a count left from an older day:
  // claimToday only lists its zeros and does not change the store. The new counts are listed after
  // those zeros, as the later entry for a key is the one meant to stay.
  const int tasksBefore = todays(tasksToday), firstBefore = todays(firstToday);
  claimToday(changes);
  add(changes, kindKey("record_tasks", kind), 1);
  changes.emplace_back(tasksToday, tasksBefore + 1);
  if (rightAtFirstTry) {
    add(changes, kindKey("record_first", kind), 1);
    changes.emplace_back(firstToday, firstBefore + 1);
  }
  store().setIntegers(changes);
}

Tally total(int kind) {
  if (!GameKinds::isKind(kind)) return {};
  return tally(kindKey("record_tasks", kind), kindKey("record_first", kind));
}

Tally onDay(int kind, int daysAgo) {
  const long day = today() - daysAgo;
  // The stamp is checked as well because a slot keeps its old day until something is played: with
  // no play three days ago, that slot may still hold the day ten days ago.
  if (!GameKinds::isKind(kind) || daysAgo < 0 || daysAgo >= kDaysKept || !slotHolds(day)) return {};
  return tally(slotKey(day, kindKey("tasks", kind)), slotKey(day, kindKey("first", kind)));
}

void addSecondsPlayed(int seconds) {
  if (seconds <= 0) return;
  const std::string key = slotKey(today(), "seconds");
  const int before = slotHolds(today()) ? count(key, kSecondsInDay) : 0;
  Changes changes;
  claimToday(changes);
  // The cap of 86400 is also the most that count accepts for this key; a larger stored value would
  // read as 0.
  changes.emplace_back(key, std::min(before + seconds, kSecondsInDay));
  store().setIntegers(changes);
}

int secondsOnDay(int daysAgo) {
  const long day = today() - daysAgo;
  if (daysAgo < 0 || daysAgo >= kDaysKept || !slotHolds(day)) return 0;
  return count(slotKey(day, "seconds"), kSecondsInDay);
}

int secondsInLastWeek() {
  int sum = 0;
  for (int day = 0; day < kDaysKept; ++day) sum += secondsOnDay(day);
  return sum;
}

int sectionOfScreen(int screenTag) {
  for (int section = 0; section < kSections; ++section)
    if (kSectionTags[section] == screenTag) return section;
  return -1;
}

void sectionVisited(int section) {
  if (isSection(section)) add("record_visits" + std::to_string(section), 1);
}

void slideSeen(int section) {
  if (isSection(section)) add("record_slides" + std::to_string(section), 1);
}

int visits(int section) { return isSection(section) ? count("record_visits" + std::to_string(section)) : 0; }

int slidesSeen(int section) { return isSection(section) ? count("record_slides" + std::to_string(section)) : 0; }

void reset() {
  Changes changes;
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    changes.emplace_back(kindKey("record_tasks", kind), 0);
    changes.emplace_back(kindKey("record_first", kind), 0);
  }
  // For the daily slots it is enough to clear the dates: with -1 there slotHolds fails for today,
  // so readers give zeros, and claimToday empties the old counts at the next write.
  for (int slot = 0; slot < kDaysKept; ++slot) changes.emplace_back("record_day" + std::to_string(slot) + "_date", -1);
  for (int section = 0; section < kSections; ++section) {
    changes.emplace_back("record_visits" + std::to_string(section), 0);
    changes.emplace_back("record_slides" + std::to_string(section), 0);
  }
  store().setIntegers(changes);
}

}  // namespace PlayRecord
