// The game host: the first game's drop, the swap on the games' notifications, and a
// host that has been left no longer reacting.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "shell/MenuLayer.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"
#include "games/GameMapLayer.h"
#include "games/MissedSign.h"
#include "tests/support/GameTestSupport.h"

namespace {

// Runs random mini-games inside their host on a stepped clock and ends them by posting the games'
// own notifications, without solving a task. SetUp shows the host for a single frame, so its first
// game still hangs near the top and needs 1.1 s to land before an ending is posted. From then on
// the tests judge the host by its current game, by the parent and running actions of the old one,
// and by the recorded sounds, which tell whether a task has been spoken.
class GameMapLayerTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
    engine::Director::shared().replaceScene(GameMapLayer::gameSceneWithRandomGame());
    runner->step();
    host = test_support::find<GameMapLayer>();
    ASSERT_NE(host, nullptr);
    engine::Audio::clearRecordedEvents();
  }

  bool heardTask() const { return timesTaskHeard() > 0; }
  // Counts from the last clearing of the record, so a test that is after one particular game's
  // voice clears the record just before that game lands.
  int timesTaskHeard() const {
    int times = 0;
    // Every game's task sound lies under "games/"; praise and encouragement do not.
    for (const std::string& line : test_support::soundLog())
      times += line.rfind("play ", 0) == 0 && line.find("/games/") != std::string::npos;
    return times;
  }
  // Searches below the host, so a game counts until it is removed from there, even when it is no
  // longer the current one.
  int gamesInHost() const { return static_cast<int>(test_support::findAll<AbstractMiniGame>(nullptr, host).size()); }

  GameMapLayer* host = nullptr;
};

TEST_F(GameMapLayerTest, TheFirstGameDropsFromAboveAndSpeaksOnlyOnceLanded) {
  const float H = host->contentSize().height;
  AbstractMiniGame* game = host->getCurrentGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->parent(), host);
  EXPECT_EQ(game->zOrder(), 1);
  EXPECT_GT(game->position().y, 0.9f * H);
  // The drop lasts about a second: at 0.9 s the game is still silent, and 0.2 s later it has
  // landed and spoken. The waits of 1.1 s in the other tests rest on this.
  runner->advance(0.9);
  EXPECT_FALSE(heardTask());
  runner->advance(0.2);
  EXPECT_TRUE(heardTask());
  EXPECT_NEAR(game->position().y, 0, 0.01f);
}

TEST_F(GameMapLayerTest, TheGamesNotificationsSwapTheGameOrLeaveIt) {
  struct Case {
    const char* notification;
    bool swaps;
  } cases[] = {
      {AbstractMiniGame::kGameCompletedWithRightAnswer, true},
      {AbstractMiniGame::kGameCanceled, true},
      {AbstractMiniGame::kGameCompletedWithMistake, false},
  };
  runner->advance(1.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notification);
    // This reference keeps the game alive after the host lets go of it; its parent is read below,
    // when a swapped game may have no other owner.
    engine::RefPtr<AbstractMiniGame> game(host->getCurrentGame());
    engine::NotificationCenter::shared().post(c.notification, game.get());
    // Long enough for the old game to leave and the next to become current, but not for the next
    // one to land.
    runner->advance(0.3);
    EXPECT_EQ(game->parent() == nullptr, c.swaps);
    EXPECT_EQ(host->getCurrentGame() != game.get(), c.swaps);
    ASSERT_NE(host->getCurrentGame(), nullptr);
    runner->advance(1.1);  // the next one lands
  }
}

TEST_F(GameMapLayerTest, AfterBackALateNotificationReachesNoHandler) {
  runner->advance(1.1);
  engine::RefPtr<AbstractMiniGame> game(host->getCurrentGame());
  runner->pressBack();
  // Posted before another frame runs, so the host has to stop reacting on the back press itself
  // and not only when it is destroyed.
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game.get());
  runner->step();
  // The game had landed and was at rest, so a running action here could only come from a host that
  // still answered the notification.
  EXPECT_EQ(game->runningActionCount(), 0) << "the old host slid its game out";
  runner->advance(0.5);
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  // The host is gone by now; a post must not reach what is left of it.
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game.get());
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCanceled, game.get());
  runner->step();
  EXPECT_EQ(game->runningActionCount(), 0);
}

TEST_F(GameMapLayerTest, ASecondEndingDuringTheFlightOutBringsOneNextGame) {
  const char* endings[] = {AbstractMiniGame::kGameCompletedWithRightAnswer, AbstractMiniGame::kGameCanceled};
  for (const char* second : endings) {
    SCOPED_TRACE(second);
    runner->advance(1.1);
    engine::RefPtr<AbstractMiniGame> game(host->getCurrentGame());
    engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game.get());
    runner->advance(0.1);
    engine::NotificationCenter::shared().post(second, game.get());  // OK pressed again while it flies
    // Together with the 0.1 s before the second ending this makes 0.3 s, the time after which a
    // single ending has swapped the game.
    runner->advance(0.2);
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(gamesInHost(), 1);
    AbstractMiniGame* next = host->getCurrentGame();
    ASSERT_NE(next, nullptr);
    engine::Audio::clearRecordedEvents();
    runner->advance(1.1);
    // A second swap set off by the repeated ending would show by now as another current game, a
    // second child or a task spoken twice.
    EXPECT_EQ(host->getCurrentGame(), next);
    EXPECT_EQ(gamesInHost(), 1);
    EXPECT_NEAR(next->position().y, 0, 0.01f);
    EXPECT_EQ(timesTaskHeard(), 1);
  }
}

TEST_F(GameMapLayerTest, BackWhileTheGameFliesOutLeavesNothingToSpeak) {
  runner->advance(1.1);
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, host->getCurrentGame());
  runner->advance(0.1);
  runner->pressBack();
  engine::Audio::clearRecordedEvents();
  // Outlasts the rest of the flight out and a whole landing, so a next game brought in despite the
  // back press would have had time to speak.
  runner->advance(2.5);
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  EXPECT_EQ(test_support::find<GameMapLayer>(), nullptr);
  EXPECT_FALSE(heardTask());
}

TEST_F(GameMapLayerTest, TheRotationBringsEveryKindThatExistsAndMayRepeatOne) {
  std::set<std::type_index> makeable;
  for (int value = 0; value <= 6; ++value) {
    // Some values may yield no game. Those are left out, so the rotation is measured only against
    // kinds that can be built.
    engine::RefPtr<AbstractMiniGame> game(GameList::createGame(static_cast<GameList::GameType>(value)));
    if (game) makeable.insert(typeid(*game));
  }
  ASSERT_FALSE(makeable.empty());

  runner->advance(1.1);
  // Applied to the dereferenced pointer, typeid gives the concrete class of the game, which is
  // what tells one kind from another.
  std::type_index previous = typeid(*host->getCurrentGame());
  std::set<std::type_index> seen = {previous};
  int repeats = 0;
  const int rounds = 200;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    AbstractMiniGame* game = host->getCurrentGame();
    engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game);
    runner->advance(0.3);
    AbstractMiniGame* next = host->getCurrentGame();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, game);
    const std::type_index kind = typeid(*next);
    EXPECT_EQ(makeable.count(kind), 1u);
    repeats += kind == previous;
    seen.insert(kind);
    previous = kind;
    runner->advance(1.1);
  }
  EXPECT_EQ(seen, makeable);
  // A kind may follow itself, as often as chance has it: one time in k, within four deviations.
  const double k = static_cast<double>(makeable.size());
  // Were there four kinds, 50 repeats would be expected in 200 rounds with a deviation of about
  // 6.1, so the upper bound would be about 74.5. The lower bound asks only that repeats are not
  // ruled out.
  EXPECT_GT(repeats, 0) << "a kind may follow itself";
  EXPECT_LT(repeats, rounds / k + 4 * std::sqrt(rounds * (1 / k) * (1 - 1 / k)));
}

}  // namespace
