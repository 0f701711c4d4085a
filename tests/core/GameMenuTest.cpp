// The in-game menu on the about screen: the pull-out panel, sound and language buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "core/Settings.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/GameMapLayer.h"
#include "shell/AboutLayer.h"
#include "shell/MenuLayer.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;
using test_support::soundLog;

class GameMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(launch());
    show(AboutLayer::create());
    menu = onScreen<GameMenu>();
    ASSERT_NE(menu, nullptr);
    arrow = test_support::find<engine::ImageButton>(GameMenu::kArrowTag);
    ASSERT_NE(arrow, nullptr);
  }

  engine::ImageButton* button(int tag) { return test_support::find<engine::ImageButton>(tag); }
  // Where the panel's top-left corner is in the scene.
  engine::Vec2 panelTopLeft() {
    auto panels = test_support::findAll<engine::Sprite>(
        [](engine::Sprite* sprite) { return sprite->picturePath() == "gamemenu/panel_background.png"; });
    if (panels.size() != 1) return engine::Vec2(NAN, NAN);
    return panels.front()->convertToWorld(engine::Vec2(0, panels.front()->contentSize().height));
  }
  void expectClosed() {
    const float w = test_support::TemporaryAssetRoot::kPictureWidth;
    const float h = test_support::TemporaryAssetRoot::kPictureHeight;
    EXPECT_EQ(menu->getMenuState(), 1);
    EXPECT_NEAR(arrow->rotation(), 0, 0.01f);
    EXPECT_NEAR(panelTopLeft().x, -0.5f * w, 0.01f);
    EXPECT_NEAR(panelTopLeft().y, engine::Director::shared().visibleSize().height + 0.5f * h, 0.01f);
  }
  // The test pictures are all one size, so the panel buttons overlap in the middle;
  // each is tapped where only it lies.
  void tapSound() { tap(button(GameMenu::kSoundTag), 0.9f, 0.9f); }
  void tapLanguage() { tap(button(GameMenu::kLanguageTag), 0.1f, 0.1f); }
  void openPanel() {
    tap(arrow);
    settle();
  }

  GameMenu* menu = nullptr;
  engine::ImageButton* arrow = nullptr;
};

TEST_F(GameMenuTest, StartsClosedInTheTopLeftCorner) { expectClosed(); }

TEST_F(GameMenuTest, ArrowOpensThePanelIntoTheCorner) {
  openPanel();
  EXPECT_EQ(menu->getMenuState(), 0);
  EXPECT_NEAR(arrow->rotation(), -180, 0.01f);
  EXPECT_NEAR(panelTopLeft().x, 0, 0.01f);
  EXPECT_NEAR(panelTopLeft().y, engine::Director::shared().visibleSize().height, 0.01f);
}

// Closed, the panel's buttons hide under the tab and beyond the screen's edge; a tap on
// what shows of them there does nothing, and once open they work.
TEST_F(GameMenuTest, PanelButtonsAnswerOnlyWhileThePanelIsOpen) {
  const engine::Size screen = engine::Director::shared().visibleSize();
  const engine::Rect arrowBox = arrow->parent()->toWorld().boundsOf(arrow->boundingBox());
  // A point of the button that lies on the screen and off the arrow, if there is one.
  auto reachablePart = [&](engine::ImageButton* b, engine::Vec2& found) {
    for (float fy = 0.05f; fy < 1; fy += 0.1f) {
      for (float fx = 0.05f; fx < 1; fx += 0.1f) {
        const engine::Vec2 p = test_support::worldPoint(b, fx, fy);
        if (p.x > 0 && p.y < screen.height && !arrowBox.contains(p)) {
          found = p;
          return true;
        }
      }
    }
    return false;
  };
  int tapped = 0;
  for (int tag : {GameMenu::kSoundTag, GameMenu::kHomeTag, GameMenu::kLanguageTag}) {
    engine::Vec2 p;
    if (!reachablePart(button(tag), p)) continue;
    // Under the tab the tap opens the menu; elsewhere it does nothing. The closed
    // panel's button never answers.
    const bool onTheTab = menu->tabWorldBox().contains(p);
    runner->tapAt(p);
    settle();
    ++tapped;
    EXPECT_EQ(menu->getMenuState(), onTheTab ? 0 : 1) << tag;
    if (onTheTab) {
      tap(arrow);
      settle();
    }
  }
  ASSERT_GT(tapped, 0);
  EXPECT_EQ(menu->getMenuState(), 1);
  EXPECT_TRUE(Settings::isSoundEnabled());
  EXPECT_EQ(Settings::getCurrentLocal(), Local::English);
  EXPECT_NE(onScreen<AboutLayer>(), nullptr);

  openPanel();
  tapSound();
  EXPECT_FALSE(Settings::isSoundEnabled());
}

TEST_F(GameMenuTest, QuickDoubleTapLeavesItClosed) {
  for (double gap : {0.05, 0.1, 0.2}) {
    tap(arrow);
    runner->advance(gap);
    tap(arrow);
    settle();
    expectClosed();
  }
}

struct SwitchCase {
  const char* name;
  bool byKey;  // the mute key, else the panel's sound button
};

class SoundSwitch : public GameMenuTest, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  void switchSound() {
    if (GetParam().byKey) {
      engine::Director::shared().dispatchKeyReleased(engine::Key::Mute);
      runner->step();
    } else {
      tapSound();
    }
  }
};

TEST_P(SoundSwitch, OffSilencesTheTaskOnReplaysNothingAndTheButtonFollows) {
  openPanel();
  Utils::playSound("task.mp3");
  engine::ImageButton* sound = button(GameMenu::kSoundTag);

  switchSound();
  EXPECT_FALSE(Settings::isSoundEnabled());
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3", "stop"}));
  EXPECT_EQ(sound->normalImage()->picturePath(), "gamemenu/panel_no_sound_bigger_canvas.png");
  EXPECT_EQ(sound->pressedImage()->picturePath(), "gamemenu/panel_no_sound_bigger_canvas.png");

  switchSound();
  settle();
  EXPECT_TRUE(Settings::isSoundEnabled());
  EXPECT_EQ(soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3", "stop"}));
  EXPECT_EQ(sound->normalImage()->picturePath(), "gamemenu/panel_sound_bigger_canvas.png");
  EXPECT_EQ(menu->getMenuState(), 0) << "the key leaves the panel as it was";
}

INSTANTIATE_TEST_SUITE_P(Ways, SoundSwitch,
                         ::testing::Values(SwitchCase{"TheSoundButton", false}, SwitchCase{"TheMuteKey", true}),
                         CaseName());

TEST_F(GameMenuTest, LanguageButtonShowsTheLanguageNowInUse) {
  struct Step {
    Local language;
    const char* picture;
  };
  openPanel();
  engine::ImageButton* language = button(GameMenu::kLanguageTag);
  EXPECT_EQ(language->normalImage()->picturePath(), "gamemenu/bar_language-eng.png");
  for (const Step& step :
       {Step{Local::Russian, "gamemenu/bar_language-ru.png"}, Step{Local::English, "gamemenu/bar_language-eng.png"}}) {
    tapLanguage();
    EXPECT_EQ(Settings::getCurrentLocal(), step.language);
    EXPECT_EQ(language->normalImage()->picturePath(), step.picture);
    EXPECT_EQ(language->pressedImage()->picturePath(), step.picture);
  }
}

struct LeaveCase {
  const char* name;
  bool home;  // the in-game menu's home button, else the Back key
};

class LeavingTheGames : public ShellTest, public ::testing::WithParamInterface<LeaveCase> {};

// Home does what Back does on the game host: the sound stops and a new main menu slides
// in from the left.
TEST_P(LeavingTheGames, HomeAndBackBothSlideTheMenuInFromTheLeft) {
  ASSERT_TRUE(launch());
  engine::Director::shared().replaceScene(GameMapLayer::gameSceneWithRandomGame());
  runner->step();
  ASSERT_NE(onScreen<GameMapLayer>(), nullptr);
  GameMenu* menu = onScreen<GameMenu>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->parent(), onScreen<GameMapLayer>());
  expectLeavingByHomeOrBackReturnsToTheMenu(GetParam().home, menu);
  EXPECT_EQ(onScreen<GameMapLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheGames,
                         ::testing::Values(LeaveCase{"BackKey", false}, LeaveCase{"Home", true}),
                         CaseName());

}  // namespace
