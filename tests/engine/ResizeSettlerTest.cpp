// A window dragged to a new size reports size after size: the scene is laid out again
// once, for the size it came to rest at.

#include <gtest/gtest.h>

#include "engine/ResizeSettler.h"

namespace {

using engine::ResizeSettler;
using engine::Size;

TEST(ResizeSettler, GivesTheSizeItRestedAtOnce) {
  ResizeSettler settler(Size(1280, 720));
  const double rest = ResizeSettler::kRestSeconds;
  EXPECT_LT(settler.secondsUntilSettled(0), 0) << "nothing waits";
  // A drag: a size every 50 ms, each before the last has rested.
  for (int step = 0; step < 10; ++step) {
    settler.sizeChanged(Size(1280 + 40 * step, 720), 0.05 * step);
    EXPECT_FALSE(settler.settled(0.05 * step + 0.01));
  }
  const double last = 0.05 * 9;
  EXPECT_FALSE(settler.settled(last + 0.5 * rest));
  EXPECT_NEAR(settler.secondsUntilSettled(last + 0.5 * rest), 0.5 * rest, 1e-9);
  const auto settled = settler.settled(last + rest);
  ASSERT_TRUE(settled);
  EXPECT_EQ(*settled, Size(1640, 720));
  EXPECT_FALSE(settler.settled(last + 2 * rest)) << "given once";
}

TEST(ResizeSettler, ADragBackToTheSizeLaidOutForChangesNothing) {
  struct Case {
    const char* name;
    Size end;
    bool laidOut;
  } cases[] = {{"back where it was", Size(1280, 720), false},
               {"a size of nothing, ignored", Size(0, 720), true},
               {"a new size", Size(1024, 768), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResizeSettler settler(Size(1280, 720));
    settler.sizeChanged(Size(1500, 900), 0);
    settler.sizeChanged(c.end, 0.1);
    EXPECT_EQ(settler.settled(0.1 + ResizeSettler::kRestSeconds).has_value(), c.laidOut);
  }
}

}  // namespace
