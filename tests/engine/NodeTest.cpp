/*
 * Checks scene nodes through their public calls: child order, the mapping between local, parent
 * and world space, entering and leaving the running scene, cleanup on removal, and redraw
 * requests. The tests build small trees and hang them under the fixture's scene where the nodes
 * must be running, then change them and read the result back. The transform cases are a table run
 * through one parameterised body. The layer and redraw tests also lean on the shared Director, so
 * they set its resolution or clear its redraw flag before the step they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "support/CaseName.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class NodeTest : public enginetest::SceneFixture {};

// Keeps the order of children(), so comparing with a list of tags checks both which children there
// are and the order they stand in.
std::vector<int> tagsOf(const Node* parent) {
  std::vector<int> tags;
  for (const Node* child : parent->children()) tags.push_back(child->tag());
  return tags;
}

Node* tagged(int tag) {
  Node* node = Node::create();
  node->setTag(tag);
  return node;
}

// Sorting is by z first: tag 2 at -1 leads and tag 4 at 2 ends, while 1, 3 and 5 share z 0 and
// keep the order they were added in.
TEST_F(NodeTest, ChildrenDrawInZOrderAndInsertionOrderAmongEqualZ) {
  Node* parent = Node::create();
  parent->addChild(tagged(1), 0);
  parent->addChild(tagged(2), -1);
  parent->addChild(tagged(3), 0);
  parent->addChild(tagged(4), 2);
  parent->addChild(tagged(5), 0);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 3, 5, 4}));

  parent->childWithTag(4)->setZOrder(0);  // back among its equals, where it was added
  parent->childWithTag(1)->setZOrder(1);
  // Tag 4, added fourth, falls between 3 and 5 once it shares their z. Tag 1 is now alone at z 1
  // and so goes last.
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_EQ(parent->childWithTag(3)->tag(), 3);
  EXPECT_EQ(parent->childWithTag(42), nullptr);
}

// One row of the transform table: the node's settings, a point in its own space with the
// parent-space point it must land on, and the bounds as origin and size.
struct TransformCase {
  std::string name;
  Vec2 position, anchor;
  Size size;
  float scaleX, scaleY, rotation;
  // When true, position places the lower-left corner and the anchor serves just as the centre of
  // scaling. A 100 x 50 node at (0, 0) scaled by a half about (50, 25) then starts at (25, 12.5).
  bool pivotOnly;
  Vec2 local, expectedParent;
  Rect expectedBox;
};

class NodeTransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, MapsLocalPointsAndBoundsIntoTheParent) {
  const TransformCase& c = GetParam();
  Node* node = Node::create();
  node->setPosition(c.position);
  node->setAnchor(c.anchor);
  node->setContentSize(c.size);
  node->setScaleX(c.scaleX);
  node->setScaleY(c.scaleY);
  node->setRotation(c.rotation);
  node->setAnchorIsPivotOnly(c.pivotOnly);

  // The anchor point is subtracted, the rest scaled and rotated, then position added. In
  // ScaledAboutAnchor, (40, 20) less (20, 10) is (20, 10), scaled by 2 and 0.5 it is (40, 5), and
  // from (100, 100) that gives (140, 105).
  const Vec2 p = node->toParent().apply(c.local);
  EXPECT_NEAR(p.x, c.expectedParent.x, 1e-3);
  EXPECT_NEAR(p.y, c.expectedParent.y, 1e-3);
  // The box is upright in the parent's space, whatever the rotation: after a quarter turn the 10 x
  // 4 content is bounded by 4 x 10.
  const Rect box = node->boundingBox();
  EXPECT_NEAR(box.minX(), c.expectedBox.minX(), 1e-3);
  EXPECT_NEAR(box.minY(), c.expectedBox.minY(), 1e-3);
  EXPECT_NEAR(box.maxX(), c.expectedBox.maxX(), 1e-3);
  EXPECT_NEAR(box.maxY(), c.expectedBox.maxY(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        TransformCase{"Plain", {10, 20}, {0, 0}, {4, 2}, 1, 1, 0, false, {1, 1}, {11, 21}, {10, 20, 4, 2}},
        TransformCase{"CentredAnchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {0, 0}, {80, 90},
                      {80, 90, 40, 20}},
        TransformCase{"ScaledAboutAnchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, 0, false, {40, 20},
                      {140, 105}, {60, 95, 80, 10}},
        // Clockwise on screen: the right edge of the content swings downwards.
        TransformCase{"QuarterTurnClockwise", {0, 0}, {0, 0}, {10, 4}, 1, 1, 90, false, {10, 0}, {0, -10},
                      {0, -10, 4, 10}},
        TransformCase{"HalfTurnAboutCentre", {50, 50}, {0.5f, 0.5f}, {10, 10}, 1, 1, 180, false, {0, 0},
                      {55, 55}, {45, 45, 10, 10}},
        TransformCase{"PivotOnlyPlacesLowerLeft", {10, 20}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {0, 0},
                      {10, 20}, {10, 20, 100, 50}},
        TransformCase{"PivotOnlyScalesAboutCentre", {0, 0}, {0.5f, 0.5f}, {100, 50}, 0.5f, 0.5f, 0, true,
                      {0, 0}, {25, 12.5f}, {25, 12.5f, 50, 25}}),
    CaseName());

using NodeDeathTest = NodeTest;

// A node moved between parents must leave the first one: a debug build stops at the
// mistake, a release build leaves the node where it was.
TEST_F(NodeDeathTest, AChildThatHasAParentIsNotTakenBySecond) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = tagged(7);
  first->addChild(child);
  // In a debug build the statement dies in a child process, so this process keeps its tree as it
  // was; in a release build it runs here and must change nothing. The checks below therefore hold
  // for both.
  EXPECT_DEBUG_DEATH(second->addChild(child), "parent");
  EXPECT_EQ(child->parent(), first);
  EXPECT_EQ(tagsOf(first), std::vector<int>{7});
  EXPECT_TRUE(second->children().empty());
  // Once detached, the child is accepted by the same call that was refused before.
  child->removeFromParent();
  second->addChild(child);
  EXPECT_EQ(child->parent(), second);
}

TEST_F(NodeTest, WorldConversionGoesThroughEveryAncestor) {
  Node* outer = Node::create();
  outer->setPosition({100, 50});
  outer->setScale(2);
  Node* inner = Node::create();
  inner->setPosition({10, 10});
  inner->setRotation(90);
  outer->addChild(inner);
  scene->addChild(outer);

  // The inner transform applies first, then the outer one: (5, 0) becomes (10, 5) in outer's
  // space, doubled (20, 10), and moved by (100, 50) it is (120, 60).
  const Vec2 world = inner->convertToWorld({5, 0});
  EXPECT_NEAR(world.x, 120, 1e-3);  // (10,10) + clockwise (5,0) -> (0,-5), then doubled
  EXPECT_NEAR(world.y, 60, 1e-3);
  const Vec2 back = inner->convertToLocal(world);
  EXPECT_NEAR(back.x, 5, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTest, LayersFillTheVisibleSizeAndPlaceTheirLowerLeftCorner) {
  Director::shared().setDesignResolution({1280, 768}, ResolutionPolicy::FixedHeight);
  Layer* layer = Layer::create();
  layer->setPosition({-100, 0});
  // With the height fixed, the width follows the screen's shape and not the design's 1280: 768 x
  // 16 / 9 is 1365.33.
  EXPECT_NEAR(layer->contentSize().width, 1365.333f, 1e-2);
  EXPECT_FLOAT_EQ(layer->contentSize().height, 768);
  EXPECT_NEAR(layer->boundingBox().minX(), -100, 1e-3);
  EXPECT_NEAR(layer->boundingBox().minY(), 0, 1e-3);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  child->addChild(grandchild);
  parent->addChild(child);
  EXPECT_FALSE(grandchild->isRunning());

  scene->addChild(parent);
  EXPECT_TRUE(parent->isRunning());
  EXPECT_TRUE(grandchild->isRunning());

  Node* late = Node::create();
  child->addChild(late);  // joins a running tree
  EXPECT_TRUE(late->isRunning());

  // Holds the subtree alive after the scene lets go of it, so that its nodes can still be asked
  // whether they run.
  RefPtr<Node> keep(parent);
  parent->removeFromParent(false);
  EXPECT_FALSE(grandchild->isRunning());
  EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupEndsActionsTimersAndListenersOfTheSubtree) {
  struct Case {
    bool cleanup;
    int expectedActions;
    bool timersFire;
  };
  // The same tree is removed with and without cleanup; the second pass shows that leaving the
  // scene does not by itself end actions, timers or listeners.
  for (const Case c : {Case{true, 0, false}, Case{false, 1, true}}) {
    SCOPED_TRACE(c.cleanup ? "cleanup" : "no cleanup");
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int fired = 0;
    child->runAction(MoveBy::create(1, {10, 0}));
    child->scheduleOnce([&] { ++fired; }, 0.1f);
    child->scheduleEveryFrame([&](float) { ++fired; });
    TouchListener claimAll;
    claimAll.onBegan = [](const Touch&) { return true; };
    child->setTouchListener(claimAll);

    RefPtr<Node> keep(parent);
    parent->removeFromParent(c.cleanup);
    EXPECT_EQ(child->runningActionCount(), c.expectedActions);
    EXPECT_EQ(child->touchListener() != nullptr, !c.cleanup);

    scene->addChild(parent);  // running again: only what survived moves on
    frames(10);
    EXPECT_EQ(fired > 0, c.timersFire);
    // Takes the tree out of the running scene before fired, which its timers hold by reference,
    // goes out of scope.
    parent->removeFromParent();
  }
}

TEST_F(NodeTest, VisualChangesAskForARedrawAndUnchangedValuesDoNot) {
  Node* node = Node::create();
  scene->addChild(node);
  node->setPosition({5, 5});
  // Clears the request left by adding and moving the node; otherwise the check below could not
  // tell whether the repeated values raised one.
  Director::shared().markRedrawn();

  node->setPosition({5, 5});
  node->setOpacity(255);
  node->setVisible(true);
  EXPECT_FALSE(Director::shared().needsRedraw());

  // The changes pile up on one node, so those after setVisible(false) must ask for a redraw
  // although the node is hidden by then.
  const std::vector<std::function<void()>> changes = {
      [&] { node->setPosition({6, 5}); }, [&] { node->setScale(2); },  [&] { node->setRotation(30); },
      [&] { node->setOpacity(10); },      [&] { node->setVisible(false); }, [&] { node->setColor({1, 2, 3}); },
      [&] { node->setZOrder(3); },        [&] { node->setContentSize({1, 1}); },
      [&] { node->addChild(Node::create()); }};
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    Director::shared().markRedrawn();
    changes[i]();
    EXPECT_TRUE(Director::shared().needsRedraw());
  }
}

}  // namespace
