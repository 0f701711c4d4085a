// Start-up: the asset set and design size chosen from the screen, the white background
// of every screen, and the way to the background and back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "shell/MenuLayer.h"
#include "shell/SplashscreenLayer.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/ImageButton.h"
#include "engine/Sprite.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;

struct ScreenCase {
  int width, height;  // device pixels
  const char* assetSet;
  float visibleWidth, visibleHeight;  // design units
};

class StartupScreens : public ShellTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartupScreens, ChooseAssetSetAndFixedHeightDesign) {
  const ScreenCase& screen = GetParam();
  ASSERT_TRUE(launch(screen.width, screen.height));

  EXPECT_EQ(engine::FileSystem::shared().searchPaths(), (std::vector<std::string>{screen.assetSet, "sounds"}));
  engine::Size visible = engine::Director::shared().visibleSize();
  EXPECT_NEAR(visible.width, screen.visibleWidth, 0.01f);
  EXPECT_FLOAT_EQ(visible.height, screen.visibleHeight);
}

TEST_P(StartupScreens, WhiteBackgroundCoversExactlyTheVisibleArea) {
  const ScreenCase& screen = GetParam();
  ASSERT_TRUE(launch(screen.width, screen.height));
  auto* splash = onScreen<SplashscreenLayer>();
  ASSERT_NE(splash, nullptr);

  auto* background = dynamic_cast<engine::Sprite*>(splash->children().front());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->texture(), nullptr);
  EXPECT_EQ(background->color().r + background->color().g + background->color().b, 3 * 255);
  engine::Vec2 lowerLeft = background->convertToWorld(engine::Vec2(0, 0));
  engine::Size size = background->contentSize();
  EXPECT_NEAR(lowerLeft.x, 0, 0.01f);
  EXPECT_NEAR(lowerLeft.y, 0, 0.01f);
  EXPECT_NEAR(size.width, screen.visibleWidth, 0.01f);
  EXPECT_NEAR(size.height, screen.visibleHeight, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupScreens,
                         ::testing::Values(ScreenCase{1066, 639, "small", 1066 * 480 / 639.f, 480},
                                           ScreenCase{1067, 640, "medium", 1067 * 768 / 640.f, 768},
                                           ScreenCase{800, 480, "small", 800, 480},
                                           ScreenCase{1800, 768, "medium", 1800, 768},
                                           ScreenCase{1024, 768, "medium", 1024, 768}));

TEST_F(ShellTest, BackgroundPausesTheSplashWithoutRestartingIt) {
  ASSERT_TRUE(launch());
  auto* splash = onScreen<SplashscreenLayer>();
  runner->advanceTo(1);
  Utils::playSound("task.mp3");
  app.didEnterBackground();
  EXPECT_TRUE(engine::Audio::channel().isPaused()) << "the sound goes on while nothing moves";
  runner->advance(10);
  EXPECT_EQ(onScreen<SplashscreenLayer>(), splash);

  app.willEnterForeground();
  EXPECT_FALSE(engine::Audio::channel().isPaused());
  runner->advance(1.9);
  EXPECT_EQ(onScreen<SplashscreenLayer>(), splash);
  runner->advance(0.5);
  EXPECT_NE(onScreen<MenuLayer>(), nullptr);
  // The sound is neither stopped on the way out nor started again on the way back: it
  // holds and goes on.
  EXPECT_EQ(test_support::soundLog(), (std::vector<std::string>{"play sounds/en/task.mp3"}));
}

TEST_F(ShellTest, TheWindowTitleFollowsTheLanguage) {
  launchToMenu();
  EXPECT_EQ(engine::Director::shared().windowTitle(), "About");  // the game's name in the test tables
  engine::ImageButton* language = test_support::findAll<engine::ImageButton>([](engine::ImageButton* b) {
                                    return b->normalImage()->picturePath() == "menu/en.png";
                                  }).at(0);
  tap(language);
  EXPECT_EQ(engine::Director::shared().windowTitle(), "Ob igre");
  tap(language);
  EXPECT_EQ(engine::Director::shared().windowTitle(), "About");
}

// A game without its pictures would be a white screen that takes no touch: at start a
// missing asset folder or set is one line and no launch; a picture missing later is one
// line, once.
TEST_F(ShellTest, MissingAssetsAreSaidInOneLine) {
  struct Case {
    const char* name;
    const char* removed;  // relative to the asset root; "" removes the root itself
    const char* said;
  } cases[] = {
      {"no asset set", "medium", "/medium is missing"},
      {"no asset folder", "", "asset folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TemporaryAssetRoot tree;
    std::filesystem::remove_all(std::filesystem::path(tree.path) / c.removed);
    EXPECT_FALSE(launch());
    EXPECT_NE(app.launchFailure().find(c.said), std::string::npos) << app.launchFailure();
    EXPECT_EQ(app.launchFailure().find('\n'), std::string::npos);
  }
  ASSERT_TRUE(launch());
  EXPECT_EQ(app.launchFailure(), "");
  testing::internal::CaptureStderr();
  engine::Sprite::create("menu/no_such_picture.png");
  engine::Sprite::create("menu/no_such_picture.png");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "count-along: the picture 'menu/no_such_picture.png' is missing or unreadable\n");
}

// Without a single asset file (no pictures, no string tables) the screens are empty but
// every way between them still works.
class NoAssets : public test_support::GameTest {
 protected:
  test_support::TemporaryAssetRoot assets;  // stays empty
};

TEST_F(NoAssets, TheShellStillWalksAllItsWays) {
  ASSERT_TRUE(launch());
  runner->advanceTo(3.5);
  auto* menu = test_support::find<MenuLayer>();
  ASSERT_NE(menu, nullptr);

  menu->selectedCountNumbersItem(nullptr);
  settle();
  menu->changeLanguage(nullptr);
  runner->pressBack();  // closes the panel
  settle();
  EXPECT_FALSE(runner->ended());

  menu->selectedAboutItem(nullptr);
  settle();
  auto* gameMenu = test_support::find<GameMenu>();
  ASSERT_NE(gameMenu, nullptr);
  for (int tag : {GameMenu::kArrowTag, GameMenu::kSoundTag, GameMenu::kSoundTag}) gameMenu->menuItemClicked(test_support::find<engine::ImageButton>(tag));
  gameMenu->changeLanguage(nullptr);
  Utils::playRandomCorrectPhrase();
  Utils::playRandomWrongPhrase();
  runner->pressBack();
  settle();

  menu = test_support::find<MenuLayer>();
  ASSERT_NE(menu, nullptr);
  menu->selectedGamesItem(nullptr);
  settle(1.5);
  gameMenu = test_support::find<GameMenu>();
  ASSERT_NE(gameMenu, nullptr);
  gameMenu->menuItemClicked(test_support::find<engine::ImageButton>(GameMenu::kHomeTag));
  settle();

  ASSERT_NE(test_support::find<MenuLayer>(), nullptr);
  runner->pressBack();
  EXPECT_TRUE(runner->ended());
  for (const std::string& line : test_support::soundLog()) EXPECT_EQ(line, "stop");
}

}  // namespace
