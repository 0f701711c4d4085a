/*
 * Steps a scene frame by frame and compares a node's position, scale, rotation, opacity and count
 * of running actions with values worked out by hand. A typical test puts a node in the fixture's
 * scene, starts an action on it and lets a known number of frames pass. Two table-driven suites
 * cover the state in which actions end and the shape of the ease curves, which are called
 * directly, without a scene. The other tests pin down timing and lifetime: leftover time,
 * stopping, removal, and work started from inside a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "support/CaseName.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class ActionsTest : public enginetest::SceneFixture {
 protected:
  // The node joins the scene at once because actions get no time outside the running scene. The
  // caller gets a plain pointer that holds no reference.
  Node* addNode() {
    Node* node = Node::create();
    scene->addChild(node);
    return node;
  }
};

TEST_F(ActionsTest, CallBackAfterAMoveFiresOnceInTheFrameTheMoveEnds) {
  Node* node = addNode();
  std::vector<int> firedAt;
  int frame = 0;
  node->runAction(Sequence::create(
      {MoveBy::create(0.25f, {0, 100}), CallBack::create([&] { firedAt.push_back(frame); })}));
  std::vector<int> running;
  // Frames are stepped singly so that the call-back can note the number of the frame it fires in.
  // Frames count from 1 but running from 0, so running[13] belongs to frame 14.
  for (frame = 1; frame <= 30; ++frame) {
    frames(1);
    running.push_back(node->runningActionCount());
  }
  EXPECT_EQ(firedAt, std::vector<int>{15});  // 15 frames of 1/60 s make 0.25 s
  EXPECT_FLOAT_EQ(node->position().y, 100);
  EXPECT_EQ(running[13], 1);
  EXPECT_EQ(running[14], 0);  // gone in the frame it finished
}

TEST_F(ActionsTest, LeftoverTimeFlowsIntoTheNextStep) {
  Node* node = addNode();
  node->runAction(Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.2f, {0, 20})}));
  frames(1, 0.2);  // 0.1 s of the second move already
  EXPECT_NEAR(node->position().x, 10, 1e-4);
  EXPECT_NEAR(node->position().y, 10, 1e-4);
}

TEST_F(ActionsTest, OverlappingRelativeMovesAddUp) {
  Node* node = addNode();
  node->runAction(MoveBy::create(0.25f, {100, -50}));
  frames(6);
  // Only 0.1 s of the first move has passed, so both moves act during the next 9 frames. If each
  // wrote absolute positions from its own start, the node would not come back to 0.
  node->runAction(MoveBy::create(0.25f, {-100, 50}));  // turned back half-way
  frames(30);
  EXPECT_NEAR(node->position().x, 0, 1e-3);
  EXPECT_NEAR(node->position().y, 0, 1e-3);
  EXPECT_EQ(node->runningActionCount(), 0);
}

// One row holds an action to make and the complete state expected after it. make is a function so
// that the action is created inside the test, not while the table is registered. Properties the
// action leaves alone must repeat the start values set in the test.
struct EndStateCase {
  std::string name;
  std::function<Action*()> make;
  Vec2 position;
  float scaleX, scaleY, rotation;
  int opacity;
};

class ActionEndStateTest : public ActionsTest, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(ActionEndStateTest, EndsExactlyOnItsTarget) {
  const EndStateCase& c = GetParam();
  Node* node = addNode();
  node->setPosition({10, 10});
  node->setScale(2);
  node->setRotation(30);
  node->setOpacity(100);
  Action* action = c.make();
  ASSERT_NE(action, nullptr);
  const float seconds = action->duration();
  node->runAction(action);
  // Rounding up covers the whole duration and the extra frame absorbs rounding in the summed frame
  // times: 0.25 s gives 15 + 1 = 16 frames.
  frames(static_cast<int>(std::ceil(seconds * 60)) + 1);
  EXPECT_EQ(node->runningActionCount(), 0);
  EXPECT_NEAR(node->position().x, c.position.x, 1e-3);
  EXPECT_NEAR(node->position().y, c.position.y, 1e-3);
  EXPECT_NEAR(node->scaleX(), c.scaleX, 1e-4);
  EXPECT_NEAR(node->scaleY(), c.scaleY, 1e-4);
  EXPECT_NEAR(node->rotation(), c.rotation, 1e-3);
  EXPECT_EQ(node->opacity(), c.opacity);
}

// Relative results are worked out from the start state the test sets. ScaleBy multiplies the scale
// of 2, so 1.5 ends at 3 and the reverse of 4 ends at 2 / 4 = 0.5. An eased move must still cover
// its full distance: 10 + 720 = 730.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndStateTest,
    ::testing::Values(
        EndStateCase{"MoveTo", [] { return MoveTo::create(0.5f, {-3, 7}); }, {-3, 7}, 2, 2, 30, 100},
        EndStateCase{"MoveBy", [] { return MoveBy::create(0.5f, {-3, 7}); }, {7, 17}, 2, 2, 30, 100},
        EndStateCase{"ScaleTo", [] { return ScaleTo::create(0.3f, 0.5f, 3); }, {10, 10}, 0.5f, 3, 30, 100},
        EndStateCase{"ScaleBy", [] { return ScaleBy::create(0.3f, 1.5f); }, {10, 10}, 3, 3, 30, 100},
        EndStateCase{"RotateTo", [] { return RotateTo::create(0.25f, -180); }, {10, 10}, 2, 2, -180, 100},
        EndStateCase{"RotateBy", [] { return RotateBy::create(0.25f, 90); }, {10, 10}, 2, 2, 120, 100},
        EndStateCase{"FadeTo", [] { return FadeTo::create(0.2f, 40); }, {10, 10}, 2, 2, 30, 40},
        EndStateCase{"FadeIn", [] { return FadeIn::create(0.2f); }, {10, 10}, 2, 2, 30, 255},
        EndStateCase{"FadeOut", [] { return FadeOut::create(0.2f); }, {10, 10}, 2, 2, 30, 0},
        EndStateCase{"MoveByReversed", [] { return MoveBy::create(0.5f, {-3, 7})->reverse(); }, {13, 3}, 2, 2,
                     30, 100},
        EndStateCase{"ScaleByReversed", [] { return ScaleBy::create(0.3f, 4)->reverse(); }, {10, 10}, 0.5f,
                     0.5f, 30, 100},
        EndStateCase{"SequenceReversed",
                     [] {
                       return Sequence::create({MoveBy::create(0.1f, {5, 0}), RotateBy::create(0.1f, 10)})
                           ->reverse();
                     },
                     {5, 10}, 2, 2, 20, 100},
        EndStateCase{"RepeatedMove", [] { return Repeat::create(MoveBy::create(0.1f, {1, 0}), 3); }, {13, 10}, 2,
                     2, 30, 100},
        EndStateCase{"EasedExponentially",
                     [] { return EaseExponentialIn::create(MoveBy::create(0.25f, {0, 720})); }, {10, 730}, 2, 2,
                     30, 100},
        EndStateCase{"EasedElastically",
                     [] { return EaseElasticInOut::create(MoveBy::create(1.0f, {0, -720}), 0.3f); }, {10, -710},
                     2, 2, 30, 100},
        EndStateCase{"Cloned", [] { return MoveTo::create(0.2f, {1, 2})->clone(); }, {1, 2}, 2, 2, 30, 100}),
    CaseName());

struct EaseCase {
  std::string name;
  std::function<float(float)> ease;
  float t, expected;
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, FollowsTheCurve) {
  const EaseCase& c = GetParam();
  if (c.expected == 0 || c.expected == 1) {
    EXPECT_EQ(c.ease(c.t), c.expected);  // the ends are exact
  } else {
    EXPECT_NEAR(c.ease(c.t), c.expected, 1e-4);
  }
}

// The Delay is never run; it is there because create() makes nothing from a null action. The
// expected values fit 2^(10(t - 1)): t = 0.5 gives 2^-5 = 0.03125. At t = 0 that formula gives
// about 0.001, so it cannot produce the exact 0 by itself.
float exponential(float t) {
  RefPtr<EaseExponentialIn> e(EaseExponentialIn::create(Delay::create(1)));
  return e->ease(t);
}
// The expected points mirror each other about the middle: -0.125 at 0.45 and 1.125 at 0.55 add up
// to 1.
float elastic(float t) {
  RefPtr<EaseElasticInOut> e(EaseElasticInOut::create(Delay::create(1), 0.3f));
  return e->ease(t);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(EaseCase{"ExpStart", exponential, 0, 0}, EaseCase{"ExpEnd", exponential, 1, 1},
                      EaseCase{"ExpHalf", exponential, 0.5f, 0.03125f},
                      EaseCase{"ExpNinety", exponential, 0.9f, 0.5f}, EaseCase{"ElasticStart", elastic, 0, 0},
                      EaseCase{"ElasticEnd", elastic, 1, 1}, EaseCase{"ElasticHalf", elastic, 0.5f, 0.5f},
                      // Early on it dips below the start, late on it overshoots the end.
                      EaseCase{"ElasticDip", elastic, 0.45f, -0.125f},
                      EaseCase{"ElasticOvershoot", elastic, 0.55f, 1.125f}),
    CaseName());

TEST_F(ActionsTest, StopActionsWithTagStopsOnlyThoseActions) {
  Node* node = addNode();
  Action* fade = FadeOut::create(1);
  fade->setTag(7);
  Action* spin = RotateBy::create(1, 360);
  spin->setTag(7);
  node->runAction(fade);
  node->runAction(spin);
  node->runAction(MoveBy::create(1, {60, 0}));
  frames(30);
  node->stopActionsWithTag(7);
  EXPECT_EQ(node->runningActionCount(), 1);
  // Read after the stop, so the test demands only that these values no longer change. The move
  // needs 60 frames and gets 70.
  const uint8_t opacity = node->opacity();
  const float rotation = node->rotation();
  frames(40);
  EXPECT_EQ(node->opacity(), opacity);
  EXPECT_EQ(node->rotation(), rotation);
  EXPECT_NEAR(node->position().x, 60, 1e-3);
}

TEST_F(ActionsTest, CallBackMayRemoveItsOwnNode) {
  Node* node = addNode();
  int later = 0;
  // The removal happens while the node's own sequence is being stepped. The node may be gone
  // afterwards, so the checks look only at the scene and the counter.
  node->runAction(Sequence::create({Delay::create(0.1f), CallBack::create([node] { node->removeFromParent(); }),
                                    CallBack::create([&] { ++later; })}));
  frames(20);
  EXPECT_EQ(scene->children().size(), 0u);
  EXPECT_EQ(later, 0);  // the removal stopped the rest of the sequence
}

TEST_F(ActionsTest, ActionStartedByACallBackBeginsInTheNextFrame) {
  Node* node = addNode();
  node->runAction(CallBack::create([node] { node->runAction(MoveBy::create(0.5f, {30, 0})); }));
  frames(1);
  EXPECT_EQ(node->position().x, 0);
  // The one action left is the new move, since the call-back has finished. It covers 30 units in
  // 30 frames, hence x = 1 one frame later.
  EXPECT_EQ(node->runningActionCount(), 1);
  frames(1);
  EXPECT_NEAR(node->position().x, 1, 1e-4);
}

// Wherever the started node sits in the tree, and whether an action's call-back or a
// timer starts it, the new action's time begins at the call-back, so a chain of parts
// handed from node to node never runs a frame short.
TEST_F(ActionsTest, ActionStartedDuringAFrameOnAnyNodeBeginsInTheNextFrame) {
  enum Starter { kCallBackOnEarlierNode, kCallBackOnLaterNode, kTimer };
  for (Starter starter : {kCallBackOnEarlierNode, kCallBackOnLaterNode, kTimer}) {
    SCOPED_TRACE(starter);
    Node* first = addNode();
    Node* second = addNode();
    // The roles swap so that the started node is added once before and once after the node whose
    // call-back starts it. The timer case keeps the first order.
    Node* starting = starter == kCallBackOnLaterNode ? second : first;
    Node* started = starter == kCallBackOnLaterNode ? first : second;
    auto start = [started] { started->runAction(MoveBy::create(0.5f, {30, 0})); };
    if (starter == kTimer) {
      starting->scheduleOnce(start, 1 / 60.f);
    } else {
      starting->runAction(Sequence::create({Delay::create(1 / 60.f), CallBack::create(start)}));
    }
    frames(1);
    EXPECT_EQ(started->position().x, 0);
    frames(1);
    EXPECT_NEAR(started->position().x, 1, 1e-4);
    first->removeFromParent();
    second->removeFromParent();
  }
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheRunningSceneWait) {
  Node* node = Node::create();
  // With no parent yet, the node needs this reference to stay alive through the 60 frames before
  // it is added.
  RefPtr<Node> keep(node);
  node->runAction(MoveBy::create(0.5f, {30, 0}));
  frames(60);
  EXPECT_EQ(node->position().x, 0);
  scene->addChild(node);
  frames(30);
  EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(ActionsTest, RepeatForeverKeepsGoingUntilStopped) {
  Node* node = addNode();
  int calls = 0;
  // The returned action is the handle for stopAction() below. One round takes 0.1 s, or 6 frames,
  // so 60 frames give 10 calls; time lost at each restart would make them fewer.
  Action* forever = node->runAction(
      RepeatForever::create(Sequence::create({Delay::create(0.1f), CallBack::create([&] { ++calls; })})));
  frames(60);
  EXPECT_EQ(calls, 10);
  node->stopAction(forever);
  frames(60);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(node->runningActionCount(), 0);
}

// A null part makes the whole action null. The last two have no reverse: a call-back cannot be
// undone, and MoveTo knows its target but not where the node will start.
TEST_F(ActionsTest, InvalidArgumentsMakeNoAction) {
  EXPECT_EQ(Sequence::create({MoveBy::create(1, {}), nullptr}), nullptr);
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  EXPECT_EQ(EaseExponentialIn::create(nullptr), nullptr);
  EXPECT_EQ(CallBack::create([] {})->reverse(), nullptr);
  EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
}

}  // namespace
