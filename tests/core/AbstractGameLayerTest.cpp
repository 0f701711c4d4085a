// The base of every screen: Back stops the sound before the screen's own action, other
// keys do nothing, and scenes change only in the two known directions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;
using test_support::soundLog;

// A screen whose Back action speaks, so its place in the sound log shows when it ran.
class SpeakingScreen : public AbstractGameLayer {
 public:
  static SpeakingScreen* create() { return engine::makeAutoreleased<SpeakingScreen>(); }
  void doInit() override {}
  // The sound played here is told apart from the one SetUp starts by its path, so the log shows
  // both that Back reached this method and where in the order it ran.
  void backKeyPressed() override { Utils::playSound("phrases/correct/molodec.mp3"); }
  using AbstractGameLayer::openScene;
};

class BaseScreenTest : public ShellTest {
 protected:
  // Each test starts with this screen showing and one entry in the sound log, the task's play
  // line; the expected logs below therefore all begin with it.
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(launch());
    screen = SpeakingScreen::create();
    show(screen);
    Utils::playSound("task.mp3");
  }
  SpeakingScreen* screen = nullptr;
};

// The stop has to fall between the two plays: coming after the screen's own action it would cut
// off the sound that action had just started.
TEST_F(BaseScreenTest, BackStopsTheSoundBeforeTheScreenActs) {
  runner->pressBack();
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3", "stop",
                                                  "play sounds/en/phrases/correct/molodec.mp3"}));
}

TEST_F(BaseScreenTest, OtherKeysChangeNothing) {
  engine::Director::shared().dispatchKeyReleased(engine::Key::Other);
  runner->step();
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3"}));
  EXPECT_EQ(onScreen<SpeakingScreen>(), screen);
}

// The direction is a plain int so that values outside the known ones can be passed too; the test
// casts it on the call.
struct DirectionCase {
  int direction;
  bool replaces;
};

class SceneDirections : public BaseScreenTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SceneDirections, OnlyKnownDirectionsReplaceTheScene) {
  // Taken before the call, so a refused direction can be checked against the very scene that was
  // running.
  engine::Scene* running = engine::Director::shared().runningScene();
  engine::Scene* next = engine::Scene::create();
  SpeakingScreen* nextScreen = SpeakingScreen::create();
  next->addChild(nextScreen);

  screen->openScene(next, static_cast<SceneTransitionDirection>(GetParam().direction));
  runner->advance(0.25);

  if (GetParam().replaces) {
    EXPECT_EQ(engine::Director::shared().runningScene(), next);
  } else {
    EXPECT_EQ(engine::Director::shared().runningScene(), running);
    EXPECT_EQ(onScreen<SpeakingScreen>(), screen);
  }
}

// 0 and 1 are the accepted values; 2 and -1 lie just past them on either side and must leave scene
// and screen as they were.
INSTANTIATE_TEST_SUITE_P(Directions, SceneDirections,
                         ::testing::Values(DirectionCase{0, true}, DirectionCase{1, true}, DirectionCase{2, false},
                                           DirectionCase{-1, false}));

}  // namespace
