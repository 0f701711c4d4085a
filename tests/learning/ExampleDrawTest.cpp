// The examples of the arithmetic sections: their ranges under many seeds, and that over
// many thousands of slides every single example can come up.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/Random.h"
#include "learning/ExampleDraw.h"

namespace {

using Draw = Example (*)();

struct Section {
  const char* name;
  Draw draw;
  size_t examples;  // how many different ones the ranges allow
  bool (*valid)(const Example&);
};

const Section kSections[] = {
    {"addition", ExampleDraw::addition, 210,
     [](const Example& e) {
       return e.result >= 1 && e.result <= 20 && e.second >= 0 && e.second < e.result && e.first >= 1 &&
              e.first + e.second == e.result;
     }},
    {"subtraction", ExampleDraw::subtraction, 210,
     [](const Example& e) {
       return e.first >= 1 && e.first <= 20 && e.second >= 0 && e.second < e.first && e.result >= 1 &&
              e.first - e.second == e.result;
     }},
    {"comparison", ExampleDraw::comparison, 90,
     [](const Example& e) { return e.first >= 0 && e.first <= 9 && e.second >= 0 && e.second <= 9 && e.first != e.second; }},
};

TEST(ExampleDraw, StaysInItsRangesUnderEverySeed) {
  for (const Section& section : kSections) {
    SCOPED_TRACE(section.name);
    for (long seed = 0; seed < 200; ++seed) {
      Random::seed(seed);
      for (int i = 0; i < 100; ++i) {
        const Example e = section.draw();
        ASSERT_TRUE(section.valid(e)) << seed << ": " << e.first << " " << e.second << " " << e.result;
      }
    }
  }
}

// One seed at start, as the game has: every example of the ranges shows up within
// 30000 slides (the rarest, with a result of 20, comes once in 400).
TEST(ExampleDraw, EveryExampleOfTheRangesComesUp) {
  for (const Section& section : kSections) {
    SCOPED_TRACE(section.name);
    for (long seed : {1L, 1700000000L}) {
      Random::seed(seed);
      std::set<std::tuple<int, int, int>> seen;
      for (int slide = 0; slide < 30000; ++slide) {
        const Example e = section.draw();
        seen.insert({e.first, e.second, section.draw == ExampleDraw::comparison ? 0 : e.result});
      }
      EXPECT_EQ(seen.size(), section.examples) << seed;
    }
  }
}

}  // namespace
