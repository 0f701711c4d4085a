// The addition, subtraction and comparison sections on an asset tree that lacks their
// pictures, font and voices: the child sees no error and nothing crashes; the readings
// run silently to their end, slides still move on, taps still answer, and Back leaves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "engine/Audio.h"
#include "learning/EndlessSectionLayer.h"
#include "learning/LearnAdditionLayer.h"
#include "learning/LearnCompare.h"
#include "learning/LearnSubtractionLayer.h"
#include "learning/Slider.h"
#include "shell/MenuLayer.h"
#include "tests/support/ShellTest.h"

namespace {

using ExampleSectionsWithoutAssets = shell_test::ShellTest;

TEST_F(ExampleSectionsWithoutAssets, ReadSilentlyMoveOnAnswerTapsAndLeave) {
  const std::vector<std::function<AbstractGameLayer*()>> sections = {
      [] { return LearnAdditionLayer::create(); }, [] { return LearnSubtractionLayer::create(); },
      [] { return LearnCompare::create(); }};
  for (size_t i = 0; i < sections.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(launch());
    AbstractGameLayer* screen = sections[i]();
    ASSERT_NE(screen, nullptr);
    show(screen);
    auto* section = dynamic_cast<EndlessSectionLayer*>(screen);
    ASSERT_NE(section, nullptr);
    settle(8);  // a whole reading with nothing to say
    for (engine::Node* child : section->getSlider()->getLayer()->children()) {
      EXPECT_EQ(child->runningActionCount(), 0) << "the reading has ended, not hung on a missing voice";
    }
    section->getSlider()->moveToNextSlide(nullptr);
    settle(0.2);
    for (float x : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
      for (float y : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f}) runner->tap(x, y);
    }
    settle(8);
    for (const std::string& line : test_support::soundLog()) EXPECT_EQ(line, "stop") << "no voice to play";
    runner->pressBack();
    settle();
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);
  }
}

}  // namespace
