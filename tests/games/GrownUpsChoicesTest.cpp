// What the grown-ups' corner chooses for the games: the rotation offers only the games
// switched on (never one twice in a row when asked), and numbers that grow with the
// child move a kind's level as the table says, its tasks staying in the level's range.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/Random.h"
#include "core/Rotation.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"
#include "games/TaskDraw.h"
#include "tests/support/GameTestSupport.h"

namespace {

// Checks two settings that shape what a child is given: which kinds the rotation offers, and the
// level that answers move when numbers grow. Both are kept in the shared engine::KeyValueStore, so
// the table-driven tests clear it before every case; otherwise one case's switches and levels
// would carry into the next. The rotation test compares what GameList draws with what Rotation was
// told, and the level test feeds answers to GrowingNumbers and then measures what TaskDraw
// produces at the resulting range. Random is seeded before those draws, so a failure repeats from
// run to run.
class GrownUpsChoicesTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
  }
};

// One setup of the rotation: the kinds in off are switched off and the rest stay on. The bare
// numbers in the table are kinds too, so switching off 0 to 4 of the seven leaves 5 and 6.
struct RotationCase {
  const char* name;
  std::vector<int> off;
  bool avoidRepeats;
};

TEST_F(GrownUpsChoicesTest, SwitchedOffGamesNeverComeUpAndTheOthersAllDo) {
  const RotationCase cases[] = {
      {"all on, repeats allowed", {}, false},
      {"three off", {GameKinds::kTraceDigit, GameKinds::kConnectDots, GameKinds::kMoveItems}, false},
      {"three off, no repeats", {GameKinds::kTraceDigit, GameKinds::kConnectDots, GameKinds::kMoveItems}, true},
      {"two left, no repeats", {0, 1, 2, 3, 4}, true},
      {"one left, no repeats", {0, 1, 2, 3, 4, 5}, true},
  };
  for (const RotationCase& test : cases) {
    SCOPED_TRACE(test.name);
    engine::KeyValueStore::shared().clear();
    for (int kind : test.off) ASSERT_TRUE(Rotation::setOffered(kind, false));
    Rotation::setAvoidsRepeats(test.avoidRepeats);
    Random::seed(99);
    std::map<int, int> seen;
    // -1 stands for no game before. It equals no kind, so the first draw is never counted as a
    // repeat.
    int previous = -1, repeats = 0;
    // With seven kinds drawn evenly, 400 draws give each about 57 turns, so a kind missing from
    // seen means it is not offered rather than unlucky.
    for (int i = 0; i < 400; ++i) {
      const int kind = static_cast<int>(GameList::chooseType(previous));
      ++seen[kind];
      repeats += kind == previous;
      previous = kind;
    }
    std::set<int> expected;
    for (int kind = 0; kind < GameKinds::kCount; ++kind)
      if (std::find(test.off.begin(), test.off.end(), kind) == test.off.end()) expected.insert(kind);
    std::set<int> came;
    for (const auto& [kind, count] : seen) came.insert(kind);
    EXPECT_EQ(came, expected);
    // With a single kind left the rule cannot hold: that game has to follow itself, 399 times in
    // 400 draws. The last case therefore only checks that the kind still comes.
    if (test.avoidRepeats && expected.size() > 1) {
      EXPECT_EQ(repeats, 0);
    }
    if (!test.avoidRepeats) {
      EXPECT_GT(repeats, 0) << "a game may follow itself";
    }
  }
}

TEST_F(GrownUpsChoicesTest, AGameMadeByTheRotationIsOfAnOfferedKind) {
  // Leaves one kind on, so the random choice has a single possible result and the test needs
  // neither a seed nor many draws.
  for (int kind = 0; kind < GameKinds::kCount; ++kind)
    if (kind != GameKinds::kCompareNumbers) Rotation::setOffered(kind, false);
  for (int i = 0; i < 5; ++i) {
    // Goes through the built object, not just the chosen number, so a kind paired with the wrong
    // class would show up here.
    engine::RefPtr<AbstractMiniGame> game(GameList::getRandomGame());
    EXPECT_EQ(GameList::typeOf(game.get()), GameKinds::kCompareNumbers);
  }
}

// The top level of every kind is what its game draws with the option off.
TEST_F(GrownUpsChoicesTest, TheTopLevelOfEveryKindIsTheGamesFullRange) {
  // The kinds that have levels, with the largest value each draws. A kind left out of this map
  // must have exactly one level.
  const std::map<int, int> full = {{GameKinds::kMissedSign, TaskDraw::kSignLargest},
                                   {GameKinds::kCountThings, TaskDraw::kCountMost},
                                   {GameKinds::kFindPair, TaskDraw::kMostPairs},
                                   {GameKinds::kMoveItems, TaskDraw::kMoveMost},
                                   {GameKinds::kCompareNumbers, TaskDraw::kCompareLargest}};
  for (int kind = 0; kind < GameKinds::kCount; ++kind) {
    SCOPED_TRACE(kind);
    // Levels count from 0, so a kind with a single level has 0 as its top.
    const int top = GrowingNumbers::levelCount(kind) - 1;
    if (full.count(kind)) {
      EXPECT_EQ(GrowingNumbers::rangeOfLevel(kind, top), full.at(kind));
      EXPECT_GT(top, 0);
    } else {
      EXPECT_EQ(top, 0) << "connect the dots and trace the digit keep their draws";
    }
    EXPECT_EQ(GrowingNumbers::range(kind), GrowingNumbers::rangeOfLevel(kind, top)) << "the option is off at first";
  }
}

// The most a task of the kind shows at a range: checked against what TaskDraw draws.
int largestDrawn(int kind, int range) {
  // The result is a sampled maximum, not a computed limit: 300 draws must be enough for the top of
  // the range to come up. A kind without a case gives 0, so the caller asks only about kinds with
  // more than one level.
  int largest = 0;
  for (int i = 0; i < 300; ++i) {
    switch (kind) {
      case GameKinds::kCountThings: largest = std::max(largest, TaskDraw::countThings(range).things); break;
      case GameKinds::kMissedSign:
        // Takes the three sign types in turn, 100 draws each, and looks at every number in the
        // task.
        for (int n : TaskDraw::missingSign(static_cast<MissedSignType>(i % 3), range).numbers) largest = std::max(largest, n);
        break;
      case GameKinds::kCompareNumbers: {
        const TaskDraw::ComparePair pair = TaskDraw::compareNumbers(range);
        largest = std::max({largest, pair.left, pair.right});
        break;
      }
      // The range counts pairs, while pairFaces lists a face for each card: 12 faces are 6 pairs.
      case GameKinds::kFindPair: largest = std::max(largest, static_cast<int>(TaskDraw::pairFaces(range).size()) / 2); break;
      case GameKinds::kMoveItems: {
        const auto counts = TaskDraw::moveCounts(range);
        // The range limits the two groups together, not each one alone.
        largest = std::max(largest, counts.first + counts.second);
        break;
      }
    }
  }
  return largest;
}

struct RunCase {
  const char* name;
  int kind;
  const char* answers;     // r: right at the first try, w: not
  std::vector<int> levels;  // the level after each answer
};

TEST_F(GrownUpsChoicesTest, TheLevelMovesAsTheTableSaysAndItsTasksStayInItsRange) {
  using GrowingNumbers::kRunDown;
  using GrowingNumbers::kRunUp;
  // The levels in the table are worked out for runs of 4 and 2. If either constant changes, the
  // test stops here and the table has to be worked out again.
  ASSERT_EQ(kRunUp, 4);
  ASSERT_EQ(kRunDown, 2);
  Random::seed(5);
  // In "rrrwrrrr" the three rights are lost at the w, so level 1 comes only with the eighth
  // answer. In "rrrrwrw" the r between the wrongs breaks their run, so the level stays 1.
  const RunCase cases[] = {
      {"up a level after four right first answers", GameKinds::kCountThings, "rrrr", {0, 0, 0, 1}},
      {"up to the top and no further", GameKinds::kCompareNumbers, "rrrrrrrrrrrr", {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
      {"a wrong answer starts the run again", GameKinds::kMissedSign, "rrrwrrrr", {0, 0, 0, 0, 0, 0, 0, 1}},
      {"down after two in a row that were not", GameKinds::kFindPair, "rrrrww", {0, 0, 0, 1, 1, 0}},
      {"not below the easiest", GameKinds::kMoveItems, "wwww", {0, 0, 0, 0}},
      {"at the top a full run is needed again", GameKinds::kMoveItems, "rrrrrrrrww", {0, 0, 0, 1, 1, 1, 1, 1, 1, 0}},
      {"one wrong between rights does not go down", GameKinds::kCountThings, "rrrrwrw", {0, 0, 0, 1, 1, 1, 1}},
      {"kinds without levels stay", GameKinds::kConnectDots, "rrrrrr", {0, 0, 0, 0, 0, 0}},
  };
  for (const RunCase& test : cases) {
    SCOPED_TRACE(test.name);
    engine::KeyValueStore::shared().clear();
    // Has to follow the clear, which puts the option back to off.
    GrowingNumbers::setOn(true);
    for (size_t i = 0; test.answers[i]; ++i) {
      GrowingNumbers::taskAnswered(test.kind, test.answers[i] == 'r');
      const int level = GrowingNumbers::level(test.kind);
      ASSERT_EQ(level, test.levels.at(i)) << "after answer " << i + 1;
      if (GrowingNumbers::levelCount(test.kind) > 1) {
        // The two checks call largestDrawn separately, so each looks at its own 300 draws.
        EXPECT_LE(largestDrawn(test.kind, GrowingNumbers::range(test.kind)), GrowingNumbers::rangeOfLevel(test.kind, level));
        EXPECT_EQ(largestDrawn(test.kind, GrowingNumbers::range(test.kind)), GrowingNumbers::rangeOfLevel(test.kind, level))
            << "the top of the level's range comes up";
      }
    }
  }
  // With the option off nothing moves and every task draws from the full range.
  engine::KeyValueStore::shared().clear();
  // With the option on, the fourth of these would already have raised the level to 1.
  for (int i = 0; i < 8; ++i) GrowingNumbers::taskAnswered(GameKinds::kCountThings, true);
  EXPECT_EQ(GrowingNumbers::level(GameKinds::kCountThings), 0);
  // The range is the full one although the level is 0: with the option off it does not follow the
  // level.
  EXPECT_EQ(GrowingNumbers::range(GameKinds::kCountThings), TaskDraw::kCountMost);
}

}  // namespace
