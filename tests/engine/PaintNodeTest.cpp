// Paint laid into a picture's pixels: where circles and polygons land, that it stays from
// frame to frame, how paint over paint blends, and what is cut off at the edges.

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/PaintNode.h"

using engine::Color4;
using engine::PaintNode;
using engine::Vec2;
using namespace render_test;

namespace {

class PaintNodeTest : public DrawingTest {
 protected:
  // Makes a sheet as large as the 20 x 15 screen and puts it into a scene of its own, so positions
  // on the sheet and positions in the frame are the same numbers.
  PaintNode* sheet() {
    PaintNode* paint = PaintNode::create({20, 15});
    runScene()->addChild(paint);
    return paint;
  }
};

constexpr Color4 kRedPaint{1, 0, 0, 1}, kBluePaint{0, 0, 1, 1}, kHalfBlue{0, 0, 1, 0.5f};

struct Probe {
  Vec2 at;
  Rgb expected;
};

// Draws a new frame on each call, so the probes see the paint as it stands at that moment. Colours
// are compared with near, which leaves room for rounding.
void expectProbes(const std::vector<Probe>& probes) {
  Frame frame;
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.at.x << ", " << p.at.y);
    EXPECT_PRED2(near, frame.at(p.at.x, p.at.y), p.expected);
  }
}

TEST_F(PaintNodeTest, ACircleIsPaintedRoundWhereItWasPut) {
  PaintNode* paint = sheet();
  paint->paintCircle({10, 7.5f}, 5, kRedPaint);
  // The points at 13.8 and 3.7 lie 3.8 from the centre, inside the radius of 5. The corner point
  // is 4.6 away in both directions, about 6.5 in all, so it would be red only if the bounding
  // square were filled.
  expectProbes({{{10, 7.5f}, kRed}, {{13.8f, 7.5f}, kRed}, {{10, 3.7f}, kRed},
                {{14.6f, 12.1f}, kBlack},  // the corner of the bounding square
                {{16, 7.5f}, kBlack}});
  // Reads the sheet itself, not the screen, where unpainted and black would look alike. Untouched
  // spots have alpha 0.
  EXPECT_FLOAT_EQ(paint->colorAt({10, 7.5f}).a, 1);
  EXPECT_FLOAT_EQ(paint->colorAt({2, 2}).a, 0);
}

TEST_F(PaintNodeTest, AConvexPolygonIsFilledInEitherTurningOrder) {
  struct Case {
    const char* name;
    std::vector<Vec2> corners;
  };
  // Both lists describe the same rectangle, x 2..12 and y 2..6, so one set of probes serves for
  // both.
  const Case cases[] = {
      {"counter-clockwise", {{2, 2}, {12, 2}, {12, 6}, {2, 6}}},
      {"clockwise", {{2, 6}, {12, 6}, {12, 2}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintNode* paint = sheet();
    paint->paintPolygon(c.corners, kBluePaint);
    expectProbes({{{3, 3}, kBlue}, {{11, 5}, kBlue}, {{7, 4}, kBlue}, {{13, 4}, kBlack}, {{7, 7}, kBlack}});
  }
}

TEST_F(PaintNodeTest, PaintStaysFromFrameToFrameAndPaintOverPaintBlends) {
  PaintNode* paint = sheet();
  paint->paintCircle({5, 7.5f}, 3, kRedPaint);
  { Frame first; }
  // A frame has been drawn since the first circle, and that circle must still be there after this
  // second one.
  paint->paintCircle({15, 7.5f}, 3, kRedPaint);
  paint->paintPolygon({{4, 6}, {6, 6}, {6, 9}, {4, 9}}, kHalfBlue);
  // Half-transparent blue over red keeps half of each, 128 and 127. The point at x 10 lies between
  // the circles and stays bare.
  expectProbes({{{5, 7.5f}, {128, 0, 127}}, {{15, 7.5f}, kRed}, {{10, 7.5f}, kBlack}});
  paint->clear();
  expectProbes({{{5, 7.5f}, kBlack}, {{15, 7.5f}, kBlack}});
  EXPECT_EQ(paint->paintedPixelCount(), 0);
}

TEST_F(PaintNodeTest, PaintBeyondTheSheetIsCutOffAndEmptyShapesPaintNothing) {
  PaintNode* paint = sheet();
  // Centred on the sheet's lower left corner, so a quarter of it remains: 3.14 * 16 / 4 is about
  // 12.6 pixels, against some 50 for the whole circle.
  paint->paintCircle({0, 0}, 4, kRedPaint);
  // From here on nothing may add paint: a circle far outside, one with radius 0, a polygon whose
  // corners coincide and one with two corners.
  paint->paintCircle({-50, 300}, 4, kRedPaint);
  paint->paintCircle({10, 7}, 0, kRedPaint);
  paint->paintPolygon({{3, 3}, {3, 3}, {3, 3}}, kRedPaint);
  paint->paintPolygon({{3, 3}, {9, 3}}, kRedPaint);
  const long quarter = paint->paintedPixelCount();
  EXPECT_GT(quarter, 9);
  EXPECT_LT(quarter, 20) << "only the quarter of the first circle inside the sheet";
  expectProbes({{{0.5f, 0.5f}, kRed}, {{10, 7}, kBlack}});
}

TEST_F(PaintNodeTest, ASheetWithoutSizeDrawsAndPaintsNothing) {
  PaintNode* paint = PaintNode::create({0, 0});
  // A size of 0 x 0 is accepted and still gives a node, one that can be painted on and drawn
  // without effect.
  ASSERT_NE(paint, nullptr);
  runScene()->addChild(paint);
  paint->paintCircle({1, 1}, 3, kRedPaint);
  EXPECT_EQ(paint->paintedPixelCount(), 0);
  expectProbes({{{1, 1}, kBlack}});
}

}  // namespace
