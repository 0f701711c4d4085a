// A resized window: once the new size has rested, the screen on show is made again for
// the new shape, with the asset set it started with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "core/ScreenTable.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Sprite.h"
#include "games/AbstractMiniGame.h"
#include "games/GameMapLayer.h"
#include "shell/MenuLayer.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTestSupport.h"

namespace {

struct ResizeCase {
  const char* name;
  int width, height;         // the window after the resize, device pixels
  float visibleWidth;        // the design width that follows: the height stays 768
};

class ScreenResize : public test_support::GameTest, public ::testing::WithParamInterface<ResizeCase> {
 protected:
  AbstractGameLayer* shown() const {
    for (engine::Node* child : test_support::sceneOnScreen()->children())
      if (auto* screen = dynamic_cast<AbstractGameLayer*>(child)) return screen;
    return nullptr;
  }
  // The widest picture of the screen, which covers it: its box in world coordinates.
  engine::Rect backdrop() const {
    engine::Rect widest;
    for (auto* sprite : test_support::findAll<engine::Sprite>(nullptr, shown()))
      if (sprite->parent() == shown() && test_support::worldBox(sprite).size.width > widest.size.width)
        widest = test_support::worldBox(sprite);
    return widest;
  }
  void expectLaidOutFor(const ResizeCase& c) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    EXPECT_FLOAT_EQ(visible.height, 768);
    EXPECT_NEAR(visible.width, c.visibleWidth, 0.5f);
    ASSERT_NE(shown(), nullptr);
    const engine::Rect box = backdrop();
    EXPECT_LE(box.minX(), 0.5f);
    EXPECT_GE(box.maxX(), visible.width - 0.5f) << "the backdrop stops short of the new width";
    const std::vector<std::string> paths = engine::FileSystem::shared().searchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "medium"), paths.end()) << "the asset set changed";
  }
};

TEST_P(ScreenResize, TheMenuIsMadeAgainForTheNewShape) {
  const ResizeCase& c = GetParam();
  launchToMenu(1280, 768);
  AbstractGameLayer* before = shown();
  ASSERT_NE(dynamic_cast<MenuLayer*>(before), nullptr);
  ASSERT_TRUE(runner->resize(c.width, c.height));
  runner->step();
  EXPECT_NE(shown(), before);
  EXPECT_NE(dynamic_cast<MenuLayer*>(shown()), nullptr);
  expectLaidOutFor(c);
}

TEST_P(ScreenResize, TheGamesAreMadeAgainForTheNewShape) {
  const ResizeCase& c = GetParam();
  launch(1280, 768);
  show(ScreenTable::create(ScreenTable::kGameHost));  // as the menu opens it
  settle(1.2);
  ASSERT_TRUE(runner->resize(c.width, c.height));
  runner->step();
  settle(1.2);
  auto* host = dynamic_cast<GameMapLayer*>(shown());
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->getCurrentGame(), nullptr);
  expectLaidOutFor(c);
  EXPECT_NEAR(test_support::worldBox(host->getCurrentGame()).midX(), 0.5f * c.visibleWidth, 1.0f)
      << "the game is not centred in the new width";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenResize,
                         ::testing::Values(ResizeCase{"Wider", 1800, 768, 1800}, ResizeCase{"FourToThree", 1024, 768, 1024},
                                           ResizeCase{"SmallerSameShape", 1000, 600, 1280},
                                           ResizeCase{"FullHd", 1920, 1080, 1365.33f}),
                         CaseName());

}  // namespace
