#include "core/PlayRecord.h"

#include <ctime>
#include <string>

#include "core/GameKinds.h"
#include "core/ScreenTable.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"

namespace PlayRecord {

namespace {

constexpr int kSecondsInDay = 24 * 60 * 60;
const int kSectionTags[kSections] = {ScreenTable::kLearnNumbers,     ScreenTable::kLearnDozens,
                                     ScreenTable::kLearnBigNumbers,  ScreenTable::kLearnAddition,
                                     ScreenTable::kLearnSubtraction, ScreenTable::kLearnCompare};

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

// A count the store holds: none when absent, negative or beyond most.
int count(const std::string& key, int most = 1 << 30) {
  const int value = store().getInteger(key, 0);
  return value < 0 || value > most ? 0 : value;
}

void add(const std::string& key, int amount) {
  const int value = count(key);
  store().setInteger(key, value + amount);
}

// The last seven days live in seven slots, a day in slot day mod 7; a slot that holds
// another day holds nothing of the day asked for.
std::string slotKey(long day, const std::string& what) {
  return "record_day" + std::to_string(day % kDaysKept) + "_" + what;
}
bool slotHolds(long day) { return store().getInteger(slotKey(day, "date"), -1) == static_cast<int>(day); }

std::string kindKey(const char* what, int kind) { return std::string(what) + std::to_string(kind); }

// Makes today's slot today's, emptying what an older day left there.
void claimToday() {
  const long day = today();
  if (slotHolds(day)) return;
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    store().setInteger(slotKey(day, kindKey("tasks", kind)), 0);
    store().setInteger(slotKey(day, kindKey("first", kind)), 0);
  }
  store().setInteger(slotKey(day, "seconds"), 0);
  store().setInteger(slotKey(day, "date"), static_cast<int>(day));
}

Tally tally(const std::string& tasksKey, const std::string& firstKey) {
  Tally t;
  t.tasks = count(tasksKey);
  t.rightFirst = count(firstKey, t.tasks);
  return t;
}

bool isSection(int section) { return section >= 0 && section < kSections; }

}  // namespace

long dayOf(long seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&moment, &local);
  const long shifted = seconds + local.tm_gmtoff;
  return shifted >= 0 ? shifted / kSecondsInDay : (shifted - kSecondsInDay + 1) / kSecondsInDay;
}

long today() { return dayOf(engine::Clock::wholeSecondsNow()); }

void taskAnswered(int kind, bool rightAtFirstTry) {
  if (!GameKinds::isKind(kind)) return;
  claimToday();
  const long day = today();
  add(kindKey("record_tasks", kind), 1);
  add(slotKey(day, kindKey("tasks", kind)), 1);
  if (!rightAtFirstTry) return;
  add(kindKey("record_first", kind), 1);
  add(slotKey(day, kindKey("first", kind)), 1);
}

Tally total(int kind) {
  if (!GameKinds::isKind(kind)) return {};
  return tally(kindKey("record_tasks", kind), kindKey("record_first", kind));
}

Tally onDay(int kind, int daysAgo) {
  const long day = today() - daysAgo;
  if (!GameKinds::isKind(kind) || daysAgo < 0 || daysAgo >= kDaysKept || !slotHolds(day)) return {};
  return tally(slotKey(day, kindKey("tasks", kind)), slotKey(day, kindKey("first", kind)));
}

void addSecondsPlayed(int seconds) {
  if (seconds <= 0) return;
  claimToday();
  const std::string key = slotKey(today(), "seconds");
  store().setInteger(key, std::min(count(key, kSecondsInDay) + seconds, kSecondsInDay));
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
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    store().setInteger(kindKey("record_tasks", kind), 0);
    store().setInteger(kindKey("record_first", kind), 0);
  }
  for (int slot = 0; slot < kDaysKept; ++slot) store().setInteger("record_day" + std::to_string(slot) + "_date", -1);
  for (int section = 0; section < kSections; ++section) {
    store().setInteger("record_visits" + std::to_string(section), 0);
    store().setInteger("record_slides" + std::to_string(section), 0);
  }
}

}  // namespace PlayRecord
