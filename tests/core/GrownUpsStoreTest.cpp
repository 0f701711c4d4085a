// What the grown-ups' corner keeps in the settings store: the play record, the games the
// rotation offers, the levels and the daily limit. Damaged or out-of-range values read as
// the defaults; every value survives a restart, a kill during a write and a second copy
// of the game writing at the same time.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/DailyLimit.h"
#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/PlayRecord.h"
#include "core/Rotation.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "tests/support/GameTestSupport.h"

namespace {

// Drives the play record, the rotation, the levels and the daily limit through their own functions
// and checks what they read back from the one shared key-value store. Damage is written under the
// raw keys, past the setters, and a reload or restart then makes the values come from what was
// stored. Two tests fork so that a second process writes to the same store; there the parent waits
// for the child to end and reloads before it checks. The week test moves a simulated clock from
// day to day.
engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

class GrownUpsStoreTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
  }
};

TEST_F(GrownUpsStoreTest, AFreshInstallationOffersEveryGameWithTheFullRangesNoLimitAndNoRecord) {
  EXPECT_EQ(Rotation::offeredKinds().size(), static_cast<size_t>(GameKinds::kCount));
  EXPECT_FALSE(Rotation::avoidsRepeats());
  EXPECT_FALSE(GrowingNumbers::isOn());
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    // Level 0 with growing numbers off need not mean the smallest range: the range in force is
    // that of the kind's last level, at index levelCount - 1.
    EXPECT_EQ(GrowingNumbers::level(kind), 0);
    EXPECT_EQ(GrowingNumbers::range(kind), GrowingNumbers::rangeOfLevel(kind, GrowingNumbers::levelCount(kind) - 1));
    EXPECT_EQ(PlayRecord::total(kind).tasks, 0);
  }
  // Zero minutes stands for no limit, so it must not count as a limit already reached.
  EXPECT_EQ(DailyLimit::minutes(), 0);
  EXPECT_FALSE(DailyLimit::isReached());
}

// A value written by something else (a damaged file, a later version, a hand edit).
struct DamagedCase {
  const char* what;
  // Writes straight to the store, since a setter could refuse the value.
  std::function<void()> damage;
  std::function<bool()> readsAsDefault;
};

TEST_F(GrownUpsStoreTest, DamagedOrOutOfRangeValuesReadAsTheDefaults) {
  const DamagedCase cases[] = {
      {"a level above the kind's levels", [] { store().setInteger("levels_level1", 3); },
       [] { return GrowingNumbers::level(GameKinds::kCountThings) == 0; }},
      {"a negative level", [] { store().setInteger("levels_level5", -1); },
       [] { return GrowingNumbers::level(GameKinds::kCompareNumbers) == 0; }},
      {"a level for a kind without levels", [] { store().setInteger("levels_level2", 1); },
       [] { return GrowingNumbers::level(GameKinds::kTraceDigit) == 0; }},
      {"a limit that is no choice", [] { store().setInteger("limit_minutes", 25); },
       [] { return DailyLimit::minutes() == 0; }},
      {"a negative count of tasks", [] { store().setInteger("record_tasks0", -4); },
       [] { return PlayRecord::total(0).tasks == 0; }},
      {"more right first answers than tasks",
       [] {
         // The two counts are judged separately: 2 tasks stay 2, while 9 right first answers
         // cannot come from 2 tasks and read as 0, not as 2.
         store().setInteger("record_tasks3", 2);
         store().setInteger("record_first3", 9);
       },
       [] { return PlayRecord::total(3).tasks == 2 && PlayRecord::total(3).rightFirst == 0; }},
      {"a day's slot that holds another day",
       [] {
         // A day's slot is the day number modulo 7, and it counts only if its stored date is the
         // day asked for. With the date changed to 12, today's tasks read as 0, while the total,
         // kept apart from the slots, still has its 1 task.
         PlayRecord::taskAnswered(4, true);
         store().setInteger("record_day" + std::to_string(PlayRecord::today() % 7) + "_date", 12);
       },
       [] { return PlayRecord::onDay(4, 0).tasks == 0 && PlayRecord::total(4).tasks == 1; }},
      {"more seconds in a day than it has",
       [] {
         // The regular call comes first so that the slot already carries today's date; 90000 is
         // then turned down because a day has only 86400 seconds.
         PlayRecord::addSecondsPlayed(5);
         store().setInteger("record_day" + std::to_string(PlayRecord::today() % 7) + "_seconds", 90000);
       },
       [] { return PlayRecord::secondsOnDay(0) == 0; }},
      {"every game switched off",
       [] {
         // The switches are written directly because setOffered refuses to turn off the last game
         // and so could not reach this state.
         for (int kind = 0; kind < GameKinds::kCount; ++kind) store().setBool("rotation_offers" + std::to_string(kind), false);
       },
       [] { return Rotation::offeredKinds().size() == static_cast<size_t>(GameKinds::kCount); }},
      {"a number where a switch belongs", [] { store().setInteger("levels_growing", 7); },
       [] { return !GrowingNumbers::isOn(); }},
  };
  for (const DamagedCase& test : cases) {
    SCOPED_TRACE(test.what);
    // Clearing keeps one case's damage out of the next. The reload has to follow the damage, so
    // that the check reads what was stored.
    store().clear();
    test.damage();
    store().reload();
    EXPECT_TRUE(test.readsAsDefault());
  }
}

TEST_F(GrownUpsStoreTest, ChoicesAndTheRecordSurviveARestart) {
  Rotation::setOffered(GameKinds::kFindPair, false);
  Rotation::setAvoidsRepeats(true);
  GrowingNumbers::setOn(true);
  GrowingNumbers::setLevel(GameKinds::kMissedSign, 2);
  DailyLimit::setMinutes(15);
  // One right and one wrong answer tell the two counts apart: 2 tasks, 1 of them right first.
  PlayRecord::taskAnswered(GameKinds::kMoveItems, true);
  PlayRecord::taskAnswered(GameKinds::kMoveItems, false);
  PlayRecord::sectionVisited(2);
  PlayRecord::addSecondsPlayed(75);

  restart();

  EXPECT_FALSE(Rotation::offers(GameKinds::kFindPair));
  EXPECT_TRUE(Rotation::avoidsRepeats());
  EXPECT_TRUE(GrowingNumbers::isOn());
  EXPECT_EQ(GrowingNumbers::level(GameKinds::kMissedSign), 2);
  EXPECT_EQ(DailyLimit::minutes(), 15);
  EXPECT_EQ(PlayRecord::total(GameKinds::kMoveItems).tasks, 2);
  EXPECT_EQ(PlayRecord::total(GameKinds::kMoveItems).rightFirst, 1);
  EXPECT_EQ(PlayRecord::onDay(GameKinds::kMoveItems, 0).tasks, 2);
  EXPECT_EQ(PlayRecord::visits(2), 1);
  EXPECT_EQ(PlayRecord::secondsOnDay(0), 75);
}

TEST_F(GrownUpsStoreTest, TheLastGameOnCannotBeSwitchedOff) {
  // Kind 0 is left on, so these calls are accepted; the call for 0 would leave no game at all and
  // returns false.
  for (int kind = 1; kind < GameKinds::kCount; ++kind) EXPECT_TRUE(Rotation::setOffered(kind, false));
  EXPECT_FALSE(Rotation::setOffered(0, false));
  EXPECT_EQ(Rotation::offeredKinds(), std::vector<int>{0});
  // With one game there is nothing else to go to: it may follow itself.
  Rotation::setAvoidsRepeats(true);
  EXPECT_EQ(Rotation::candidates(0), std::vector<int>{0});
}

TEST_F(GrownUpsStoreTest, AKillDuringRecordWritesKeepsTheChoicesAndASoundRecord) {
  Rotation::setOffered(GameKinds::kConnectDots, false);
  DailyLimit::setMinutes(20);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The loop has no end, so the child cannot run on into the parent's checks and stops only at
    // the signal. Two answers in three are right, which keeps the right first count below the task
    // count.
    for (int i = 0;; ++i) PlayRecord::taskAnswered(GameKinds::kCountThings, i % 3 != 0);
  }
  // Waits for more than 20 recorded tasks so that the kill lands while the child is busy writing.
  // The 4000 tries, a millisecond apart, end the wait if the child records nothing.
  for (int tries = 0; tries < 4000; ++tries) {
    store().reload();
    if (PlayRecord::total(GameKinds::kCountThings).tasks > 20) break;
    usleep(1000);
  }
  kill(child, SIGKILL);
  int status = 0;
  // The child must be gone before the reload, so that the checks read a store nobody is still
  // writing to.
  waitpid(child, &status, 0);
  store().reload();
  EXPECT_FALSE(Rotation::offers(GameKinds::kConnectDots));
  EXPECT_EQ(DailyLimit::minutes(), 20);
  const PlayRecord::Tally total = PlayRecord::total(GameKinds::kCountThings);
  EXPECT_GT(total.tasks, 20);
  EXPECT_LE(total.rightFirst, total.tasks);
  // A task counts in the total and in its day, and the kill may fall between the two: with a total
  // of 21, 20 for the day passes and 19 does not.
  EXPECT_GE(PlayRecord::onDay(GameKinds::kCountThings, 0).tasks, total.tasks - 1);  // at most the task cut short
}

TEST_F(GrownUpsStoreTest, TwoCopiesRecordingAtOnceLoseNothing) {
  pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    store().reload();
    for (int i = 0; i < 25; ++i) PlayRecord::taskAnswered(GameKinds::kFindPair, true);
    GrowingNumbers::setLevel(GameKinds::kFindPair, 1);
    // _exit leaves at once, without the fixture's TearDown or the exit handlers, which belong to
    // the parent's run.
    _exit(0);
  }
  // The two copies write different kinds and choices, so a copy that saved its own stale view
  // whole would wipe out what the other had added.
  for (int i = 0; i < 25; ++i) PlayRecord::taskAnswered(GameKinds::kMissedSign, false);
  DailyLimit::setMinutes(30);
  int status = 0;
  waitpid(other, &status, 0);
  store().reload();
  EXPECT_EQ(PlayRecord::total(GameKinds::kFindPair).tasks, 25) << "the other copy's record was written over";
  EXPECT_EQ(PlayRecord::total(GameKinds::kMissedSign).tasks, 25);
  EXPECT_EQ(GrowingNumbers::level(GameKinds::kFindPair), 1);
  EXPECT_EQ(DailyLimit::minutes(), 30);
}

TEST_F(GrownUpsStoreTest, TheWeekKeepsSevenDaysAndForgetsOlderOnes) {
  // A task a day for ten days, one more each day than the day before.
  for (int day = 0; day < 10; ++day) {
    engine::Clock::useSimulatedTime(1700000000L + day * 86400L);
    for (int task = 0; task <= day; ++task) PlayRecord::taskAnswered(GameKinds::kCompareNumbers, task % 2 == 0);
    PlayRecord::addSecondsPlayed(60 * (day + 1));
  }
  for (int daysAgo = 0; daysAgo < PlayRecord::kDaysKept; ++daysAgo) {
    SCOPED_TRACE(daysAgo);
    // Day 9 is today, so 0 days ago has 10 tasks and 600 seconds, and 6 days ago has 4 tasks and
    // 240 seconds.
    EXPECT_EQ(PlayRecord::onDay(GameKinds::kCompareNumbers, daysAgo).tasks, 10 - daysAgo);
    EXPECT_EQ(PlayRecord::secondsOnDay(daysAgo), 60 * (10 - daysAgo));
  }
  // Seven days ago is day 2, which had 3 tasks, but day 9 has since taken the same slot. It must
  // read as 0 and not show day 9's 10 tasks.
  EXPECT_EQ(PlayRecord::onDay(GameKinds::kCompareNumbers, PlayRecord::kDaysKept).tasks, 0);
  // The total outlives the week: 1 + 2 + ... + 10 = 55, of which the seven kept days hold 49.
  EXPECT_EQ(PlayRecord::total(GameKinds::kCompareNumbers).tasks, 55);
  EXPECT_EQ(PlayRecord::secondsInLastWeek(), 60 * (10 + 9 + 8 + 7 + 6 + 5 + 4));
  PlayRecord::reset();
  EXPECT_EQ(PlayRecord::total(GameKinds::kCompareNumbers).tasks, 0);
  EXPECT_EQ(PlayRecord::secondsInLastWeek(), 0);
}

}  // namespace
