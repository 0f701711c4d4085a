/*
 * Checks how long reference-counted objects live: in the autorelease pool, under a parent, and in
 * RefVector and RefPtr. CountedNode::alive tells how many nodes exist at the moment. A frame of
 * the running loop empties the pool, so frames(1) is the point where an object held by nobody else
 * goes away.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/RefVector.h"
#include "support/SceneFixture.h"

using namespace engine;
using enginetest::Counted;

namespace {

using CountedNode = Counted<Node>;

struct FailingInit : Node {
  bool init() override { return false; }
};

class ObjectTest : public enginetest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Draining comes before the reset: a counted node left in the pool would otherwise die later
    // and lower the new count.
    AutoreleasePool::drain();
    CountedNode::alive = 0;
  }
};

TEST_F(ObjectTest, AutoreleasedObjectLivesUntilTheEndOfTheFrameUnlessRetained) {
  CountedNode* dropped = makeAutoreleased<CountedNode>();
  CountedNode* kept = makeAutoreleased<CountedNode>();
  scene->addChild(kept);
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(CountedNode::alive, 2);
  frames(1);
  EXPECT_EQ(CountedNode::alive, 1);
  // Creation left one reference to the pool and addChild added a second, then the frame took the
  // pool's away.
  EXPECT_EQ(kept->referenceCount(), 1);  // only the parent holds it now
  kept->removeFromParent();
  EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(ObjectTest, PoolIsDrainedEveryFrameAndOnlyOnce) {
  CountedNode* node = makeAutoreleased<CountedNode>();
  node->retain();
  node->autorelease();  // a second pending release, balanced by the retain
  frames(1);
  EXPECT_EQ(AutoreleasePool::pendingCount(), 0);
  EXPECT_EQ(CountedNode::alive, 0);
  makeAutoreleased<CountedNode>();
  EXPECT_EQ(AutoreleasePool::pendingCount(), 1);
  frames(1);
  EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(ObjectTest, StoppedFrameLoopDoesNotDrain) {
  Director::shared().stopFrameLoop();
  // The loop is stopped, so the three frames that follow leave the pool untouched and the node
  // survives them all.
  makeAutoreleased<CountedNode>();
  frames(3);
  EXPECT_EQ(CountedNode::alive, 1);
  Director::shared().startFrameLoop();
  frames(1);
  EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(ObjectTest, FactoriesReturnNullWhenInitialisationFails) {
  EXPECT_EQ(makeAutoreleased<FailingInit>(), nullptr);
  // A failed init leaves nothing behind in the pool either.
  EXPECT_EQ(AutoreleasePool::pendingCount(), 0);
  struct Named : Node {
    bool setUp(int value) { return value > 0; }
  };
  // The named member function takes the place of init and gets the arguments that follow: 0 makes
  // it return false, 1 true.
  EXPECT_EQ(makeAutoreleasedWith<Named>(&Named::setUp, 0), nullptr);
  EXPECT_NE(makeAutoreleasedWith<Named>(&Named::setUp, 1), nullptr);
}

TEST_F(ObjectTest, RefVectorAndRefPtrHoldTheirObjects) {
  RefVector<CountedNode> list;
  CountedNode* a = makeAutoreleased<CountedNode>();
  CountedNode* b = makeAutoreleased<CountedNode>();
  list.pushBack(a);
  list.pushBack(b);
  RefPtr<CountedNode> held(b);
  frames(1);
  EXPECT_EQ(CountedNode::alive, 2);
  {
    // The copy takes references of its own, so clearing the list frees nothing. When it leaves
    // this block a loses its last holder, while b lives on through held.
    RefVector<CountedNode> copy = list;
    list.clear();
    EXPECT_EQ(CountedNode::alive, 2);
  }
  EXPECT_EQ(CountedNode::alive, 1);
  held = RefPtr<CountedNode>();
  EXPECT_EQ(CountedNode::alive, 0);
}

}  // namespace
