// The slide widget on the manual clock: the order of the adapter's events, the buttons
// at both ends, jumps, the endless variant and a slider torn down under its screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/learning/SliderTestSupport.h"

namespace {

using Calls = std::vector<std::string>;
using slider_test::SliderTest;

// Each test builds a slider with a recording adapter, drives it by taps or direct calls, lets the
// manual clock run and compares the adapter's calls as text, in order. take() empties the record,
// so a comparison covers only what came since the previous one, and a fresh build leaves its first
// fill there. The slider's two layers swap roles in a move: getLayer() is the incoming one at once
// and getSecondLayer() the one going out. A jump with setPosition() keeps the roles.
TEST_F(SliderTest, AMoveRaisesChangingThenFillsTheIncomingSlideAndRaisesChangedWhenItHasArrived) {
  build(3);
  EXPECT_EQ(adapter->take(), (Calls{"fill 0", "loaded"}));
  LayerWithOnClickHandler* outgoing = slider->getLayer();

  tapNext();
  EXPECT_EQ(adapter->take(), (Calls{"changing 0>1", "fill 1"}));
  EXPECT_TRUE(slider->getIsMoving());
  EXPECT_NE(slider->getLayer(), outgoing) << "the incoming layer is the current one from the start";
  EXPECT_EQ(buttonsShown(), "--|--");

  // Stops three frames short of a full move, so a "changed" raised too early is caught.
  runner->advanceTo(runner->now() + Slider::kMoveSeconds - 3 * engine::HeadlessRunner::kFrame);
  EXPECT_TRUE(adapter->take().empty());
  finishMove();
  EXPECT_EQ(adapter->take(), (Calls{"changed 1"}));
  EXPECT_FALSE(slider->getIsMoving());

  const float w = engine::Director::shared().visibleSize().width;
  EXPECT_EQ(slider->getLayer()->position(), engine::Vec2(0, 0));
  EXPECT_EQ(outgoing->position(), engine::Vec2(-w, 0));
  EXPECT_EQ(buttonsShown(), "LR|LR");

  tapPrevious();
  finishMove();
  EXPECT_EQ(adapter->take(), (Calls{"changing 1>0", "fill 0", "changed 0"}));
  EXPECT_EQ(slider->getLayer(), outgoing);
  // Going back moves the other way, so the layer left behind rests one width to the right instead
  // of the left.
  EXPECT_EQ(slider->getSecondLayer()->position(), engine::Vec2(w, 0));
}

TEST_F(SliderTest, BothLayersMoveLinearlyAcrossTheScreen) {
  build(2);
  const float w = engine::Director::shared().visibleSize().width;
  LayerWithOnClickHandler* outgoing = slider->getLayer();
  // Called directly rather than by a tap, so the move starts at a known moment.
  slider->moveTo(1, SliderTransitionDirection::FromRight);
  runner->advance(Slider::kMoveSeconds / 2);
  EXPECT_NEAR(slider->getLayer()->position().x, w / 2, 1.0f);
  EXPECT_NEAR(outgoing->position().x, -w / 2, 1.0f);
  // An easing curve symmetrical about the middle would pass the halfway check as well. At three
  // quarters a quarter of the way remains: 320 on a screen 1280 wide.
  runner->advance(Slider::kMoveSeconds / 4);
  EXPECT_NEAR(slider->getLayer()->position().x, w / 4, 1.0f);
}

TEST_F(SliderTest, EventsReachTheAdapterOnlyWhenItAsksForThem) {
  // The last argument turns all three notifications off; fills still come, from the build, the
  // move and the jump.
  build(3, false, false);
  tapNext();
  finishMove();
  slider->setPosition(0);
  EXPECT_EQ(adapter->take(), (Calls{"fill 0", "fill 1", "fill 0"}));
}

struct EndCase {
  const char* name;
  int count;
  const char* atFirst;  // buttons of the visible layer on the first slide
  const char* atLast;   // ... after walking to the last one with the next button
};

TEST_F(SliderTest, ThePreviousButtonHidesOnTheFirstSlideAndTheNextOnTheLast) {
  const EndCase cases[] = {
      {"one slide", 1, "--", "--"},
      {"two slides", 2, "-R", "L-"},
      {"five slides", 5, "-R", "L-"},
      {"no slides makes one", 0, "--", "--"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.count);
    EXPECT_EQ(buttonsShown().substr(0, 2), c.atFirst);
    int walked = 0;
    // The limit of 10 ends the walk even if the next button never hides.
    while (shows(next()) && walked < 10) {
      tapNext();
      finishMove();
      ++walked;
    }
    // Five slides take four steps; a count of 0 behaves like 1 and takes none.
    EXPECT_EQ(walked, c.count < 1 ? 0 : c.count - 1);
    EXPECT_EQ(buttonsShown().substr(0, 2), c.atLast);
  }
}

TEST_F(SliderTest, NoMovePastEitherEndAndNoEvents) {
  build(2);
  adapter->take();
  slider->moveToPreviousSlide(nullptr);
  EXPECT_FALSE(slider->getIsMoving());
  slider->moveToNextSlide(nullptr);
  finishMove();
  // Drops the events of the one valid move, so the last check sees only the refused one.
  adapter->take();
  slider->moveToNextSlide(nullptr);
  finishMove();
  EXPECT_TRUE(adapter->take().empty());
  EXPECT_FALSE(slider->getIsMoving());
}

struct JumpCase {
  const char* name;
  int index;
  Calls calls;
  const char* buttons;
};

TEST_F(SliderTest, AJumpRebuildsTheVisibleSlideAtOnceAndIgnoresTheCurrentOrAnIndexOutOfRange) {
  const JumpCase cases[] = {
      {"below the first", -1, {}, "-R"},
      {"past the last", 4, {}, "-R"},
      {"the current one", 0, {}, "-R"},
      {"the last", 3, {"changing 0>3", "fill 3", "changed 3"}, "L-"},
      {"one in the middle", 2, {"changing 0>2", "fill 2", "changed 2"}, "LR"},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    build(4);
    adapter->take();
    LayerWithOnClickHandler* visible = slider->getLayer();
    slider->setPosition(c.index);
    EXPECT_EQ(adapter->take(), c.calls);
    // Unlike a move, a jump refills the layer already on screen.
    EXPECT_EQ(slider->getLayer(), visible);
    EXPECT_FALSE(slider->getIsMoving());
    EXPECT_EQ(buttonsShown().substr(0, 2), c.buttons);
  }
}

TEST_F(SliderTest, AFillFindsTheLayerEmptyButForItsButtonsAndOnlyTwoLayersServeAllSlides) {
  build(6);
  for (int i = 0; i < 5; ++i) {
    tapNext();
    finishMove();
  }
  slider->setPosition(1);
  // The one child is the button menu. The record holds seven fills: the first, five moves and the
  // jump, which must clear the old content before refilling.
  for (size_t children : adapter->childrenAtFill) EXPECT_EQ(children, 1u);
  EXPECT_EQ(test_support::findAll<LayerWithOnClickHandler>().size(), 2u);
  EXPECT_EQ(test_support::findAll<engine::Node>(
                [](engine::Node* n) { return n->tag() == slider_test::RecordingAdapter::kContentTag; })
                .size(),
            2u);
}

TEST_F(SliderTest, MovingToTheCurrentSlideSlidesItInAgainFromTheRight) {
  build(3);
  adapter->take();
  LayerWithOnClickHandler* outgoing = slider->getLayer();
  slider->moveTo(0);
  // Read before any frame runs: the incoming layer is placed one width to the right as the move
  // begins. setPosition() would ignore the same index.
  EXPECT_EQ(slider->getLayer()->position().x, engine::Director::shared().visibleSize().width);
  finishMove();
  EXPECT_EQ(adapter->take(), (Calls{"changing 0>0", "fill 0", "changed 0"}));
  EXPECT_NE(slider->getLayer(), outgoing);
}

TEST_F(SliderTest, AMoveAskedForDuringAnotherTakesOverAndLeavesBothLayersAtRest) {
  build(4);
  slider->moveTo(1);
  runner->advance(0.1);
  slider->moveTo(2);
  finishMove();
  finishMove();
  const float w = engine::Director::shared().visibleSize().width;
  EXPECT_EQ(slider->getLayer()->position(), engine::Vec2(0, 0));
  // Either side will do, as long as the layer rests exactly one width away.
  EXPECT_EQ(std::abs(slider->getSecondLayer()->position().x), w);
  EXPECT_FALSE(slider->getIsMoving());
  EXPECT_EQ(buttonsShown().substr(0, 2), "LR");
}

TEST_F(SliderTest, TheEndlessSliderAlwaysBuildsSlideZeroAndNeverShowsAPreviousButton) {
  // The count is not used for an endless slider.
  build(0, true);
  EXPECT_EQ(adapter->take(), (Calls{"fill 0", "loaded"}));
  EXPECT_EQ(slider->getPosition(), -1);
  EXPECT_EQ(buttonsShown(), "-R|-R");
  // Four moves bring each of the two layers on screen twice.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(shows(next()));
    tapNext();
    EXPECT_EQ(buttonsShown(), "--|--");
    finishMove();
    // The position stays at -1 throughout, while the adapter is asked for slide 0 each time.
    EXPECT_EQ(adapter->take(), (Calls{"changing -1>0", "fill 0", "changed -1"}));
    EXPECT_EQ(buttonsShown(), "-R|-R");
  }
}

TEST_F(SliderTest, ASliderDeletedWhileItsScreenStaysLeavesInertButtonsAndNoHandlers) {
  build(3);
  // Fetched now, because next() goes through the slider, which is deleted below.
  engine::ImageButton* right = next();
  LayerWithOnClickHandler* visible = slider->getLayer();
  engine::Node* content = visible->childWithTag(slider_test::RecordingAdapter::kContentTag);
  tapNext();  // a move is running when the slider goes
  slider.reset();
  adapter->take();
  // Gives anything left of the interrupted move time to fire. The adapter outlives the slider, so
  // a late call would be recorded.
  finishMove();
  EXPECT_FALSE(visible->hasOnClickHandler(content));
  tap(right);
  tap(content);
  runner->step();
  EXPECT_TRUE(adapter->take().empty());
}

}  // namespace
