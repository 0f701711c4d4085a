// The about screen: its texts keep their language, and Back and home both lead home.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "core/GameMenu.h"
#include "core/LocalizationManager.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/HeadlessRunner.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/LaunchDescription.h"
#include "engine/Scene.h"
#include "shell/AboutLayer.h"
#include "shell/MenuLayer.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;
using test_support::soundLog;

// Checks the about screen's labels, the ways of leaving it and the version it shows. The fixture
// launches the app and puts a fresh layer on screen, and texts() gathers what its labels say.
// Changing the language leaves a layer already made as it was, so a test must create another to
// see the new words. The version test does without the fixture: it launches the app itself once
// per language and resets the shared settings around each launch.
class AboutLayerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(launch());
    show(AboutLayer::create());
  }
  std::vector<std::string> texts() {
    std::vector<std::string> found;
    // The result follows the order in which findAll yields the labels, and the tests compare whole
    // lists, so a reordered or extra label fails them too.
    for (auto* label : test_support::findAll<engine::Label>()) found.push_back(label->text());
    return found;
  }
};

TEST_F(AboutLayerTest, TextsKeepTheirLanguageUntilTheScreenIsMadeAgain) {
  std::vector<std::string> english{"About", "text en", "About 0.1", "grown-ups en"};
  EXPECT_EQ(texts(), english);

  // The arrow is tapped and left to settle before the language button is tapped.
  tap(test_support::find(GameMenu::kArrowTag));
  settle();
  tap(test_support::find(GameMenu::kLanguageTag), 0.1f, 0.1f);  // the test pictures overlap in the middle
  EXPECT_EQ(texts(), english);

  show(AboutLayer::create());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Ob igre", "text ru", "Ob igre 0.1", "grown-ups ru"}));
}

struct LeaveCase {
  const char* name;
  bool home;  // the in-game menu's home button, else the Back key
};

class AboutLeaving : public AboutLayerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(AboutLeaving, StopsTheSoundAndSlidesTheMenuInFromTheLeft) {
  expectLeavingByHomeOrBackReturnsToTheMenu(GetParam().home);
  EXPECT_EQ(onScreen<AboutLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutLeaving, ::testing::Values(LeaveCase{"BackKey", false}, LeaveCase{"Home", true}),
                         CaseName());

}  // namespace

namespace {

// The about screen names the version that --version prints and the package carries.
TEST(AboutLayerVersion, IsTheProgramsOwnInBothLanguages) {
  struct Case {
    Local language;
    const char* name;
  };
  const std::string version = engine::launchDescription().version;
  for (const Case& c : {Case{Local::English, "Count Along "}, Case{Local::Russian, "Считаем вместе "}}) {
    SCOPED_TRACE(c.name);
    // The store and the loaded table outlive a runner, so both are emptied before each launch to
    // keep one pass from colouring the next.
    engine::KeyValueStore::shared().clear();
    LocalizationManager::forgetLoadedTable();
    engine::HeadlessRunner runner(engine::HeadlessRunner::Options{1280, 768, 0});
    AppDelegate app;
    ASSERT_TRUE(runner.launch(app));
    // The language has to change before the layer is created, because labels keep the words they
    // were made with.
    LocalizationManager::changeLocalTo(c.language);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(AboutLayer::create());
    engine::Director::shared().replaceScene(scene);
    runner.step();
    std::vector<std::string> found;
    for (auto* label : test_support::findAll<engine::Label>()) found.push_back(label->text());
    // The name ends in a space, so adding the version gives the whole label; a label that merely
    // contains it would not match.
    EXPECT_NE(std::find(found.begin(), found.end(), c.name + version), found.end()) << version;
  }
  engine::KeyValueStore::shared().clear();
  LocalizationManager::forgetLoadedTable();
}

}  // namespace
