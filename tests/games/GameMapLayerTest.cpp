// The game host: the first game's drop, the swap on the games' notifications, and a
// host that has been left no longer reacting.

#include <gtest/gtest.h>

#include <string>

#include "app/MenuLayer.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/GameMapLayer.h"
#include "games/MissedSign.h"
#include "tests/support/GameTestSupport.h"

namespace {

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

  bool heardTask() const {
    for (const std::string& line : test_support::soundLog())
      if (line.find("games/gm_tsk_missed_sign.mp3") != std::string::npos) return true;
    return false;
  }

  GameMapLayer* host = nullptr;
};

TEST_F(GameMapLayerTest, TheFirstGameDropsFromAboveAndSpeaksOnlyOnceLanded) {
  const float H = host->contentSize().height;
  AbstractMiniGame* game = host->getCurrentGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->parent(), host);
  EXPECT_EQ(game->zOrder(), 1);
  EXPECT_GT(game->position().y, 0.9f * H);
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
    engine::RefPtr<AbstractMiniGame> game(host->getCurrentGame());
    engine::NotificationCenter::shared().post(c.notification, game.get());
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
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game.get());
  runner->step();
  EXPECT_EQ(game->runningActionCount(), 0) << "the old host slid its game out";
  runner->advance(0.5);
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  // The host is gone by now; a post must not reach what is left of it.
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, game.get());
  engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCanceled, game.get());
  runner->step();
  EXPECT_EQ(game->runningActionCount(), 0);
}

}  // namespace
