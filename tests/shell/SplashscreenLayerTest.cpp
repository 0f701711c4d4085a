// The splash screen: its 3 s, and a Back key that does nothing there.

#include <gtest/gtest.h>

#include "shell/MenuLayer.h"
#include "shell/SplashscreenLayer.h"
#include "engine/AssetArrival.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;

// Checks on a simulated clock when the splash gives way to the menu. Each test starts from a
// launched game, moves the runner to absolute times on either side of a change, and looks at which
// layer is up and whether a slide is running.
class SplashscreenLayerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so no test drives a game that did not
    // launch.
    ASSERT_TRUE(launch());
  }
  bool sliding() { return dynamic_cast<engine::SlideInTransition*>(engine::Director::shared().runningScene()); }
};

TEST_F(SplashscreenLayerTest, MenuSlidesInAfterThreeSeconds) {
  runner->advanceTo(2.98);
  EXPECT_NE(onScreen<SplashscreenLayer>(), nullptr);
  EXPECT_FALSE(sliding());

  runner->advanceTo(3.1);
  EXPECT_TRUE(sliding());
  EXPECT_NE(onScreen<MenuLayer>(), nullptr);

  runner->advanceTo(3.4);
  EXPECT_FALSE(sliding());
  EXPECT_NE(onScreen<MenuLayer>(), nullptr);
}

TEST_F(SplashscreenLayerTest, BackNeitherLeavesNorShortens) {
  for (double at : {0.1, 1.5, 2.9}) {
    runner->advanceTo(at);
    runner->pressBack();
  }
  // Had a press at 0.1, 1.5 or 2.9 cut the wait short, the splash would be gone by now.
  runner->advanceTo(2.98);
  EXPECT_FALSE(runner->ended());
  EXPECT_NE(onScreen<SplashscreenLayer>(), nullptr);
  runner->advanceTo(3.4);
  EXPECT_NE(onScreen<MenuLayer>(), nullptr);
}

}  // namespace

namespace {

// In the browser the set's other pictures come while the splash shows.
class FilesStillComing : public engine::AssetArrival {
 public:
  // No single file is reported as pending, so only the bringing flag can hold the splash.
  bool isComing(const std::string&) override { return false; }
  bool isBringingAny() const override { return bringing; }
  bool bringing = true;
};

TEST_F(SplashscreenLayerTest, StaysUpWhileTheSetsFilesAreStillComing) {
  FilesStillComing arrival;
  engine::setAssetArrival(&arrival);
  runner->advanceTo(6.0);
  EXPECT_NE(onScreen<SplashscreenLayer>(), nullptr);
  EXPECT_FALSE(sliding());
  arrival.bringing = false;
  runner->advanceTo(6.2);
  EXPECT_TRUE(sliding());
  runner->advanceTo(6.6);
  EXPECT_NE(onScreen<MenuLayer>(), nullptr);
  // The registered pointer is to a local, so it is cleared before arrival is destroyed; a failed
  // EXPECT does not return early and skip this.
  engine::setAssetArrival(nullptr);
}

}  // namespace
