// The numbers the arithmetic tasks draw, without a host: for every range a game may be
// given, each task stays in it, keeps to one right answer, and every value of the range
// comes up.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "games/TaskDraw.h"

namespace {

// One draw of a task reduced to its numbers; valid says what is wrong with it, if anything.
struct Drawn {
  std::vector<int> values;  // the numbers whose coverage is checked
  std::string fault;        // empty when the task is sound
};

struct RangeCase {
  const char* name;
  int range;
  int lowest, highest;  // every value of the range, both ends included, must come up
  std::function<Drawn(int range)> draw;
};

std::string signOf(int a, int b) { return a == b ? "=" : (a < b ? "<" : ">"); }

Drawn countThings(int most) {
  const TaskDraw::CountTask task = TaskDraw::countThings(most);
  Drawn drawn{{task.things}, ""};
  const std::set<int> cards(task.cards.begin(), task.cards.end());
  if (task.cards.size() != 5 || cards.size() != 5) drawn.fault = "five different cards";
  if (!cards.count(task.things)) drawn.fault = "no card shows the things";
  for (int card : task.cards) {
    if (card < 0 || card > most) drawn.fault = "a card beyond the range";
    drawn.values.push_back(card);
  }
  if (task.things < 0 || task.things > most) drawn.fault = "things beyond the range";
  return drawn;
}

Drawn missingSign(MissedSignType type, int largest) {
  const TaskDraw::SignTask task = TaskDraw::missingSign(type, largest);
  Drawn drawn{task.numbers, ""};
  std::set<std::string> offered(task.otherSigns.begin(), task.otherSigns.end());
  offered.insert(task.rightSign);
  if (offered.size() != task.otherSigns.size() + 1) drawn.fault = "a sign offered twice";
  const std::vector<int>& n = task.numbers;
  for (int number : n)
    if (number < 0 || number > largest) drawn.fault = "a number beyond the range";
  if (type == MissedSignType::Comparison) {
    if (n.size() != 2 || task.rightSign != signOf(n[0], n[1])) drawn.fault = "wrong comparison";
    if (offered.size() != 5) drawn.fault = "a comparison offers every sign";
    return drawn;
  }
  if (n.size() != 3) return {n, "three numbers"};
  const bool plus = n[0] + n[1] == n[2], minus = n[0] - n[1] == n[2];
  if (task.rightSign != (type == MissedSignType::Addition ? "+" : "-")) drawn.fault = "wrong sign";
  if (!(type == MissedSignType::Addition ? plus : minus)) drawn.fault = "the right sign is not right";
  // No other offered sign may be right as well.
  if (type == MissedSignType::Addition && minus && offered.count("-")) drawn.fault = "- is right too";
  if (type == MissedSignType::Subtraction && plus && offered.count("+")) drawn.fault = "+ is right too";
  if (n[0] < 1 || n[2] < 1) drawn.fault = "a first number or result of 0";
  return drawn;
}

Drawn compareNumbers(int largest) {
  const TaskDraw::ComparePair pair = TaskDraw::compareNumbers(largest);
  Drawn drawn{{pair.left, pair.right}, ""};
  if (pair.rightSign != signOf(pair.left, pair.right)) drawn.fault = "wrong sign";
  if (std::min(pair.left, pair.right) < 0 || std::max(pair.left, pair.right) > largest) drawn.fault = "beyond the range";
  return drawn;
}

Drawn pairFaces(int pairs) {
  const std::vector<int> faces = TaskDraw::pairFaces(pairs);
  Drawn drawn{faces, ""};
  std::map<int, int> times;
  for (int face : faces) ++times[face];
  if (static_cast<int>(times.size()) != pairs) drawn.fault = "not one number a pair";
  for (const auto& [face, count] : times)
    if (count != 2 || face < 0 || face >= pairs) drawn.fault = "a face not twice or beyond the range";
  return drawn;
}

Drawn moveCounts(int most) {
  const auto [one, two] = TaskDraw::moveCounts(most);
  Drawn drawn{{one, two, one + two}, ""};
  if (one < 1 || two < 1 || one > 6 || two > 6 || one + two > most) drawn.fault = "counts beyond the range";
  return drawn;
}

const RangeCase kCases[] = {
    {"count to 5", 5, 0, 5, countThings},
    {"count to 10", 10, 0, 10, countThings},
    {"count to 19", 19, 0, 19, countThings},
    {"addition to 5", 5, 0, 5, [](int r) { return missingSign(MissedSignType::Addition, r); }},
    {"addition to 10", 10, 0, 10, [](int r) { return missingSign(MissedSignType::Addition, r); }},
    {"addition to 20", 20, 0, 20, [](int r) { return missingSign(MissedSignType::Addition, r); }},
    {"subtraction to 5", 5, 0, 5, [](int r) { return missingSign(MissedSignType::Subtraction, r); }},
    {"subtraction to 20", 20, 0, 20, [](int r) { return missingSign(MissedSignType::Subtraction, r); }},
    {"sign comparison to 5", 5, 0, 5, [](int r) { return missingSign(MissedSignType::Comparison, r); }},
    {"sign comparison to 20", 20, 0, 20, [](int r) { return missingSign(MissedSignType::Comparison, r); }},
    {"compare to 9", 9, 0, 9, compareNumbers},
    {"compare to 20", 20, 0, 20, compareNumbers},
    {"compare to 99", 99, 0, 99, compareNumbers},
    {"3 pairs", 3, 0, 2, pairFaces},
    {"4 pairs", 4, 0, 3, pairFaces},
    {"6 pairs", 6, 0, 5, pairFaces},
    {"move up to 5", 5, 1, 5, moveCounts},
    {"move up to 10", 10, 1, 10, moveCounts},
};

TEST(TaskDraw, EveryTaskOfEveryRangeIsSoundAndEveryValueOfTheRangeComesUp) {
  for (const RangeCase& test : kCases) {
    SCOPED_TRACE(test.name);
    std::set<int> seen;
    for (long seed : {1L, 2L, 1700000000L}) {
      Random::seed(seed);
      for (int i = 0; i < 3000; ++i) {
        const Drawn drawn = test.draw(test.range);
        ASSERT_EQ(drawn.fault, "") << "seed " << seed << " task " << i;
        seen.insert(drawn.values.begin(), drawn.values.end());
      }
    }
    EXPECT_EQ(*seen.begin(), test.lowest);
    EXPECT_EQ(*seen.rbegin(), test.highest);
    EXPECT_EQ(static_cast<int>(seen.size()), test.highest - test.lowest + 1) << "a value of the range never came up";
  }
}

// A range beyond what a game can show is held to the game's own: the same draws as the
// full range, so a damaged level can never make a task the game cannot lay out.
TEST(TaskDraw, ARangeBeyondTheGamesOwnDrawsLikeTheFullRange) {
  const struct {
    const char* name;
    std::function<std::vector<int>(int)> draw;
    int full, beyondLow, beyondHigh;
  } cases[] = {
      {"count", [](int r) { return TaskDraw::countThings(r).cards; }, TaskDraw::kCountMost, -3, 500},
      {"sign", [](int r) { return TaskDraw::missingSign(MissedSignType::Addition, r).numbers; }, TaskDraw::kSignLargest,
       -1, 1000},
      {"compare",
       [](int r) {
         const TaskDraw::ComparePair p = TaskDraw::compareNumbers(r);
         return std::vector<int>{p.left, p.right};
       },
       TaskDraw::kCompareLargest, -5, 100},
      {"pairs", [](int r) { return TaskDraw::pairFaces(r); }, TaskDraw::kMostPairs, -1, 13},
      {"move",
       [](int r) {
         const auto c = TaskDraw::moveCounts(r);
         return std::vector<int>{c.first, c.second};
       },
       TaskDraw::kMoveMost, -2, 40},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Random::seed(7);
    std::vector<std::vector<int>> full;
    for (int i = 0; i < 50; ++i) full.push_back(test.draw(test.full));
    Random::seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(test.draw(test.beyondHigh), full[i]);
    // Below the smallest range a game lays out, the smallest is drawn: still a sound task.
    Random::seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(test.draw(test.beyondLow).empty());
  }
}

}  // namespace
