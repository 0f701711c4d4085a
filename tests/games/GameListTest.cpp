// The rotation's choice of the next game: every game that is built comes up, each as often
// as the others, with no memory of the game before.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/Random.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/Statistics.h"

namespace {

// Games built on a tree without pictures, so that thousands of them build fast.
class GameListTest : public test_support::GamesWithoutAssetsTest {
 protected:
  void SetUp() override {
    GamesWithoutAssetsTest::SetUp();
    for (int value = 0; value <= 6; ++value) {
      engine::RefPtr<AbstractMiniGame> game(GameList::createGame(static_cast<GameList::GameType>(value)));
      if (game) kinds.emplace(typeid(*game), static_cast<int>(kinds.size()));
    }
    engine::AutoreleasePool::drain();
  }

  // The kind of the next game of the rotation, numbered 0 .. kinds-1.
  int nextKind() {
    engine::RefPtr<AbstractMiniGame> game(GameList::getRandomGame());
    const int kind = kinds.at(typeid(*game));
    engine::AutoreleasePool::drain();
    return kind;
  }

  std::map<std::type_index, int> kinds;  // every kind that has a game, numbered
};

TEST_F(GameListTest, EveryBuiltGameComesUpEvenlyAndWithoutMemoryOfTheOneBefore) {
  const int k = static_cast<int>(kinds.size());
  ASSERT_GE(k, 2);
  const long seeds[] = {1, 1000000, 1700000000};
  const int gamesPerSeed = 1500;
  std::map<int, long> shares;
  std::map<int, long> transitions;  // previous * k + next
  long repeats = 0, pairs = 0;
  for (long seed : seeds) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    int previous = nextKind();
    ++shares[previous];
    for (int i = 1; i < gamesPerSeed; ++i) {
      const int kind = nextKind();
      ++shares[kind];
      ++transitions[previous * k + kind];
      repeats += kind == previous;
      ++pairs;
      previous = kind;
    }
  }
  EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(shares, k)), test_support::chiSquareBound(k - 1));
  // For every game, the one after it is again any game, equally likely.
  EXPECT_LT(test_support::chiSquareOfEvenShares(test_support::countsOf(transitions, k * k)),
            test_support::chiSquareBound(k * k - 1));
  // A game follows itself as often as chance has it: one time in k, within four deviations.
  const double expected = static_cast<double>(pairs) / k;
  const double deviation = std::sqrt(pairs * (1.0 / k) * (1 - 1.0 / k));
  EXPECT_NEAR(repeats, expected, 4 * deviation);
}

}  // namespace
