/*
 * Draws vector shapes into a small frame and checks the colour of single points. A test fills a
 * DrawNode and adds it to the running scene, then expectProbes takes one frame and compares the
 * points. Most probes come in pairs just inside and just outside an edge, so a wrong size or
 * outline shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/DrawNode.h"

using engine::Color4;
using engine::DrawNode;
using engine::Vec2;
using namespace render_test;

namespace {

class DrawNodeTest : public DrawingTest {};

constexpr Color4 kRedFill{1, 0, 0, 1}, kBlueFill{0, 0, 1, 1};

struct Probe {
  Vec2 at;
  Rgb expected;
};

void expectProbes(const std::vector<Probe>& probes) {
  // Taken once for all probes, so the shapes must be in the scene before the call.
  Frame frame;
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.at.x << ", " << p.at.y);
    EXPECT_PRED2(near, frame.at(p.at.x, p.at.y), p.expected);
  }
}

TEST_F(DrawNodeTest, CircleIsFilledAndRound) {
  DrawNode* shapes = DrawNode::create();
  // The corner probe (14, 11.5) is 4 off both ways, about 5.66 from the centre, so only a square
  // would reach it.
  shapes->addCircle({10, 7.5f}, 5, kRedFill);
  runScene()->addChild(shapes);
  expectProbes({{{10, 7.5f}, kRed}, {{14.5f, 7.5f}, kRed}, {{10, 3}, kRed},
                {{14, 11.5f}, kBlack},  // the corner of the bounding square
                {{15.5f, 7.5f}, kBlack}});
}

TEST_F(DrawNodeTest, ConcavePolygonLeavesItsNotchEmptyAndHasABorder) {
  DrawNode* shapes = DrawNode::create();
  // An L: the notch at the upper right stays open.
  shapes->addPolygon({{2, 2}, {18, 2}, {18, 6}, {6, 6}, {6, 13}, {2, 13}}, kRedFill, 1, kBlueFill);
  runScene()->addChild(shapes);
  expectProbes({{{4, 4}, kRed}, {{14, 4}, kRed}, {{4, 10}, kRed},
                {{12, 10}, kBlack},                       // the notch
                {{10, 2}, kBlue}, {{18, 4}, kBlue},       // on the border
                {{19, 4}, kBlack}});
}

TEST_F(DrawNodeTest, SegmentHasRoundEnds) {
  DrawNode* shapes = DrawNode::create();
  // The 2 is a radius: (10, 9.25) is 1.75 off the line and red, (10, 10) is 2.5 off and black. The
  // point (16.5, 9.25) is about 2.3 from the end, outside the round cap.
  shapes->addSegment({5, 7.5f}, {15, 7.5f}, 2, kRedFill);
  runScene()->addChild(shapes);
  expectProbes({{{10, 7.5f}, kRed}, {{10, 9.25f}, kRed}, {{16.2f, 7.6f}, kRed},  // past the end, in the cap
                {{16.5f, 9.25f}, kBlack},                                      // a square end would cover it
                {{10, 10}, kBlack}});
}

TEST_F(DrawNodeTest, ClearRemovesEveryShape) {
  DrawNode* shapes = DrawNode::create();
  shapes->addCircle({10, 7.5f}, 5, kRedFill);
  shapes->addSegment({0, 0}, {20, 15}, 1, kRedFill);
  // Both probes lie inside a shape added above, so either would be red without this call.
  shapes->clear();
  runScene()->addChild(shapes);
  expectProbes({{{10, 7.5f}, kBlack}, {{1, 1}, kBlack}});
}

TEST_F(DrawNodeTest, ShapesMoveAndFadeWithTheNode) {
  DrawNode* shapes = DrawNode::create();
  shapes->addCircle({0, 0}, 2, kRedFill);
  shapes->setPosition({15, 5});
  // Half opacity over black turns a red of 255 into 128.
  shapes->setOpacity(128);
  runScene()->addChild(shapes);
  expectProbes({{{15, 5}, {128, 0, 0}}, {{0.5f, 0.5f}, kBlack}});
}

}  // namespace
