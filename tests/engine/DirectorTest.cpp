/*
 * Drives the shared Director frame by frame and checks what it promises to scenes and nodes: unit
 * conversion, timers, the order of work within a frame, scene replacement and slide transitions.
 * The tests build nodes under a running scene, step time with frames(), where sixty frames make
 * one second, and then look at counters, logs and positions. Replacing a scene is only a request
 * until the end of a frame, so most scene tests step once before they look at the result. Scenes
 * wrapped in Counted show through their alive count whether the old ones were really released.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "support/SceneFixture.h"

using namespace engine;
using enginetest::Counted;

namespace {

class DirectorTest : public enginetest::SceneFixture {
 protected:
  Director& director = Director::shared();
};

struct ScreenCase {
  std::string name;
  Size screen;
  // False leaves the design resolution unset, so one world unit is one pixel.
  bool design;
  Size expectedVisible;
  float expectedPixelsPerUnit;
  Vec2 pixel, expectedWorld;
};

class DirectorScreenTest : public DirectorTest, public ::testing::WithParamInterface<ScreenCase> {};

// The screen size has to be set first, because setting it drops the design resolution. With the
// height fixed at 768, a 1280 x 720 screen gives 720 / 768 = 0.9375 pixels per unit and a visible
// width of 1280 / 0.9375 = 1365.333. Pixel y counts down from the top and world y up from the
// bottom, so the bottom right pixel corner maps to (1365.333, 0).
TEST_P(DirectorScreenTest, VisibleSizeFollowsTheScreenWithAFixedDesignHeight) {
  const ScreenCase& c = GetParam();
  director.setScreenSize(c.screen);
  if (c.design) director.setDesignResolution({1280, 768}, ResolutionPolicy::FixedHeight);
  EXPECT_NEAR(director.visibleSize().width, c.expectedVisible.width, 1e-2);
  EXPECT_NEAR(director.visibleSize().height, c.expectedVisible.height, 1e-2);
  EXPECT_NEAR(director.designToPixels(), c.expectedPixelsPerUnit, 1e-5);
  const Vec2 world = director.screenToWorld(c.pixel);
  EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-2);
  EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DirectorScreenTest,
    ::testing::Values(
        ScreenCase{"PixelsBeforeDesign", {800, 600}, false, {800, 600}, 1, {0, 0}, {0, 600}},
        ScreenCase{"WiderThanDesign", {1280, 720}, true, {1365.333f, 768}, 0.9375f, {1280, 720}, {1365.333f, 0}},
        ScreenCase{"NarrowerThanDesign", {1024, 768}, true, {1024, 768}, 1, {512, 0}, {512, 768}},
        ScreenCase{"DoubleDensity", {2560, 1536}, true, {1280, 768}, 2, {100, 1536}, {50, 0}}),
    CaseName());

// The other order from the screen cases: the size comes last, so the design is gone and the
// visible size equals the pixels again.
TEST_F(DirectorTest, NewScreenSizeDropsTheDesignResolution) {
  director.setDesignResolution({1280, 768}, ResolutionPolicy::FixedHeight);
  director.setScreenSize({640, 480});
  EXPECT_EQ(director.visibleSize(), Size(640, 480));
}

TEST_F(DirectorTest, OneShotTimerFiresOnTheFrameThatReachesItsDelay) {
  Node* node = Node::create();
  scene->addChild(node);
  int firedAtFrame = -1;
  int frame = 0;
  // Captures frame by reference, so the call-back stores the number of the frame it runs in. At
  // sixty frames a second a delay of 3 s is reached on frame 180, not on 179 or 181, although the
  // delay is summed from fractions.
  node->scheduleOnce([&] { firedAtFrame = frame; }, 3.0f);
  for (frame = 1; frame <= 179; ++frame) frames(1);
  EXPECT_EQ(firedAtFrame, -1);
  // Carries on from 180, where the first loop left the counter, and runs far past the delay so
  // that a late or repeated firing would show in firedAtFrame.
  for (; frame <= 400; ++frame) frames(1);
  EXPECT_EQ(firedAtFrame, 180);
}

// The desktop sleeps while the scene rests; what it may sleep through decides whether a
// timer fires late or an animation stutters.
TEST_F(DirectorTest, TheSceneRestsUntilItsNextTimerAndNeverWhileSomethingMoves) {
  // Infinity is the answer when nothing at all is scheduled, so a caller may sleep until an event
  // comes.
  const double never = std::numeric_limits<double>::infinity();
  EXPECT_EQ(director.secondsUntilBusy(), never);

  Node* node = Node::create();
  scene->addChild(node);
  node->scheduleOnce([] {}, 3.0f);
  node->scheduleOnce([] {}, 5.0f);
  frames(60);
  // After one second the nearer timer is 3 - 1 = 2 s away. The long step then brings the clock to
  // 3 s and fires it, which leaves the second timer 5 - 3 = 2 s away.
  EXPECT_NEAR(director.secondsUntilBusy(), 2.0, 1e-6);
  director.advance(director.secondsUntilBusy());  // one long step fires the first
  EXPECT_NEAR(director.secondsUntilBusy(), 2.0, 1e-6);

  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*start)(Node*);
  } busy[] = {
      {"an action", [](Node* n) { n->runAction(MoveBy::create(1, {10, 0})); }},
      {"an every-frame timer", [](Node* n) { n->scheduleEveryFrame([](float) {}); }},
      {"a draw hook", [](Node* n) { n->setDrawHook([] {}); }},
      {"a new scene", [](Node*) { Director::shared().replaceScene(Scene::create()); }},
  };
  for (const Case& c : busy) {
    Node* child = Node::create();
    scene->addChild(child);
    c.start(child);
    EXPECT_EQ(director.secondsUntilBusy(), 0) << c.what;
    // Without the removal, the action or timer of this child would keep the scene busy and the
    // next case would pass for the wrong reason. The scene swap stands last in the table because
    // removing the child does not take that request back.
    scene->removeChild(child, true);
  }
}

TEST_F(DirectorTest, FrameRunsTimersActionsDrawHooksSceneSwapThenDrain) {
  std::vector<std::string> log;
  struct Spy : Node {
    std::vector<std::string>* log = nullptr;
    // Nothing but the autorelease pool holds the spy, so its destructor marks the moment the pool
    // is drained.
    ~Spy() override { log->push_back("drain"); }
  };
  struct LoggingScene : Scene {
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
      log->push_back("enter new scene");
      Scene::onEnter();
    }
  };
  struct LeavingScene : Scene {
    std::vector<std::string>* log = nullptr;
    void onExit() override {
      log->push_back("exit old scene");
      Scene::onExit();
    }
  };
  auto* old = makeAutoreleased<LeavingScene>();
  old->log = &log;
  director.replaceScene(old);
  // Makes the logging scene the running one before the measured frame; it logs only its exit, so
  // the log is still empty afterwards.
  frames(1);

  Node* node = Node::create();
  old->addChild(node);
  node->scheduleEveryFrame([&](float) { log.push_back("timer"); });
  node->runAction(RepeatForever::create(CallBack::create([&] { log.push_back("action"); })));
  // The swap is asked for and the spy made as late as the drawing, and both still take effect in
  // the same frame, which places the swap and the drain after it. A failing ASSERT here leaves
  // only the lambda, not the test.
  node->setDrawHook([&] {
    log.push_back("draw");
    auto* next = makeAutoreleased<LoggingScene>();
    ASSERT_NE(next, nullptr);
    next->log = &log;
    director.replaceScene(next);
    auto* spy = makeAutoreleased<Spy>();
    ASSERT_NE(spy, nullptr);
    spy->log = &log;
  });
  frames(1);
  // The new scene enters before the old one exits, so for a moment both are entered.
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "action", "draw", "enter new scene", "exit old scene",
                                           "drain"}));
}

// The first node was added first, so its zero-delay timer runs before the second node's turn.
// Removing the second there must cancel its tick in that same frame, while the node added there
// waits: lateTicks is 0 after one frame and 1 after two.
TEST_F(DirectorTest, NodesAddedDuringAFrameStartInTheNextAndRemovedOnesStopAtOnce) {
  Node* first = Node::create();
  Node* second = Node::create();
  scene->addChild(first);
  scene->addChild(second);
  int lateTicks = 0, secondTicks = 0;
  first->scheduleOnce(
      [&] {
        Node* late = Node::create();
        late->scheduleEveryFrame([&](float) { ++lateTicks; });
        scene->addChild(late);
        second->removeFromParent();
      },
      0);
  second->scheduleEveryFrame([&](float) { ++secondTicks; });
  frames(1);
  EXPECT_EQ(lateTicks, 0);
  EXPECT_EQ(secondTicks, 0);
  frames(1);
  EXPECT_EQ(lateTicks, 1);
}

TEST_F(DirectorTest, ReplacementHappensAtTheEndOfTheFrameAndReleasesTheOldScene) {
  using CountedScene = Counted<Scene>;
  // The count is static and shared by the tests that use this type, so each of them starts it from
  // zero.
  CountedScene::alive = 0;
  auto* first = makeAutoreleased<CountedScene>();
  director.replaceScene(first);
  frames(1);
  Node* child = Node::create();
  first->addChild(child);
  int ticks = 0;
  child->scheduleEveryFrame([&](float) { ++ticks; });

  auto* second = makeAutoreleased<CountedScene>();
  // Only a request: until the frame below ends, the first scene stays the running one and the
  // second has not entered.
  director.replaceScene(second);
  EXPECT_EQ(director.runningScene(), first);
  EXPECT_FALSE(second->isRunning());
  frames(1);
  EXPECT_EQ(director.runningScene(), second);
  EXPECT_TRUE(second->isRunning());
  // Only the second scene is left, so the first was destroyed together with its child, and ticks
  // must stay at 1 from here on.
  EXPECT_EQ(CountedScene::alive, 1);
  EXPECT_EQ(ticks, 1);  // the last frame of the old scene still ran
  frames(5);
  EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, StoppedFrameLoopMovesNothing) {
  Node* node = Node::create();
  scene->addChild(node);
  int fired = 0;
  node->scheduleOnce([&] { ++fired; }, 0.05f);
  node->runAction(MoveBy::create(1, {60, 0}));
  director.stopFrameLoop();
  // Two seconds of frames, more than both the timer and the move need, so any progress would show.
  frames(120);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(node->position().x, 0);
  EXPECT_EQ(director.elapsedSeconds(), 0);
  director.startFrameLoop();
  // The stopped time is not made up for: sixty frames give exactly one second, in which the move
  // covers its 60 units and the timer fires once.
  frames(60);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(node->position().x, 60, 1e-3);
  EXPECT_NEAR(director.elapsedSeconds(), 1.0, 1e-9);
}

TEST_F(DirectorTest, ResetDropsEveryScene) {
  using CountedScene = Counted<Scene>;
  CountedScene::alive = 0;
  director.replaceScene(makeAutoreleased<CountedScene>());
  frames(1);
  // At this point one scene is running and another is only requested; reset() has to let go of
  // both.
  director.replaceScene(makeAutoreleased<CountedScene>());
  // Ending first gives the hasEnded() check below something to prove, namely that reset() clears
  // that state too.
  director.end();
  director.reset();
  EXPECT_EQ(CountedScene::alive, 0);
  EXPECT_EQ(director.runningScene(), nullptr);
  EXPECT_FALSE(director.hasEnded());
  frames(1);  // nothing left to run
}

struct SlideCase {
  SlideEdge edge;
  // Where the incoming scene stands at the start: one screen width of 1280 to the right, or the
  // same distance to the left.
  float startX;
};

class SlideTransitionTest : public DirectorTest, public ::testing::WithParamInterface<SlideCase> {};

// A slide of 0.2 s takes twelve frames. The first frame only puts the transition in place, with
// the incoming scene still at startX; six more bring it halfway, from 1280 to 640, and the last
// six to zero. Then the transition hands over and the incoming scene runs without a parent.
TEST_P(SlideTransitionTest, IncomingSceneSlidesInOverTheOldOneThenRunsAlone) {
  using CountedScene = Counted<Scene>;
  CountedScene::alive = 0;
  auto* old = makeAutoreleased<CountedScene>();
  director.replaceScene(old);
  frames(1);
  int oldTaps = 0;
  Node* button = Node::create();
  TouchListener counting;
  // Counts the tap and accepts the touch in one expression, as the count is above zero after the
  // increment.
  counting.onBegan = [&](const Touch&) { return ++oldTaps > 0; };
  button->setTouchListener(counting);
  old->addChild(button);

  auto* incoming = makeAutoreleased<CountedScene>();
  director.replaceScene(SlideInTransition::create(0.2f, incoming, GetParam().edge));
  frames(1);
  auto* transition = dynamic_cast<SlideInTransition*>(director.runningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(transition->outgoing(), old);
  EXPECT_NEAR(incoming->position().x, GetParam().startX, 1e-3);
  EXPECT_EQ(old->position().x, 0);
  EXPECT_TRUE(old->isRunning());
  EXPECT_TRUE(incoming->isRunning());
  ASSERT_EQ(transition->children().size(), 2u);
  EXPECT_EQ(transition->children()[0], old);  // the old scene draws below
  EXPECT_EQ(transition->children()[1], incoming);

  // The button would count this touch if it got it, so a count of zero shows that touches do not
  // reach the old scene during a slide.
  director.dispatchTouchBegan(1, {10, 10});
  director.dispatchTouchEnded(1, {10, 10});
  EXPECT_EQ(oldTaps, 0);

  frames(6);
  EXPECT_NEAR(incoming->position().x, GetParam().startX / 2, 1e-2);
  frames(6);
  EXPECT_EQ(director.runningScene(), incoming);
  EXPECT_EQ(incoming->position(), Vec2(0, 0));
  EXPECT_EQ(incoming->parent(), nullptr);
  EXPECT_TRUE(incoming->isRunning());
  // The transition itself is not a CountedScene, so the one left is the incoming scene and the old
  // one is gone.
  EXPECT_EQ(CountedScene::alive, 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, SlideTransitionTest,
                         ::testing::Values(SlideCase{SlideEdge::Right, 1280}, SlideCase{SlideEdge::Left, -1280}));

TEST_F(DirectorTest, ReplacingDuringASlideDropsBothOfItsScenes) {
  using CountedScene = Counted<Scene>;
  CountedScene::alive = 0;
  director.replaceScene(makeAutoreleased<CountedScene>());
  frames(1);
  director.replaceScene(SlideInTransition::create(0.2f, makeAutoreleased<CountedScene>(), SlideEdge::Right));
  frames(3);
  auto* last = makeAutoreleased<CountedScene>();
  director.replaceScene(last);
  frames(1);
  EXPECT_EQ(director.runningScene(), last);
  EXPECT_EQ(CountedScene::alive, 1);
  // Longer than the rest of the dropped slide, whose end must not bring its own scene back.
  frames(30);
  EXPECT_EQ(director.runningScene(), last);
}

// A new slide asked for while one is running, at any moment of it, including the frame
// in which the running slide ends: the screen asked for last is the one that stays.
class SlideOverSlideTest : public DirectorTest, public ::testing::WithParamInterface<int> {};

// With 11 as the parameter, the next frame is the twelfth step, in which the first slide ends. The
// timer asks for the second slide earlier in that frame, so the ending slide must not overwrite
// that request with its own incoming scene.
TEST_P(SlideOverSlideTest, LastRequestedSceneWinsAndEveryOtherSceneIsReleased) {
  using CountedScene = Counted<Scene>;
  CountedScene::alive = 0;
  director.replaceScene(makeAutoreleased<CountedScene>());
  frames(1);
  director.replaceScene(SlideInTransition::create(0.2f, makeAutoreleased<CountedScene>(), SlideEdge::Right));
  frames(1);
  frames(GetParam());
  auto* last = makeAutoreleased<CountedScene>();
  // Asked from a timer, which runs before the slide's own step in the same frame.
  Node* asker = Node::create();
  director.runningScene()->addChild(asker);
  // Until now only the autorelease pool holds the last scene. The zero delay hands it to the new
  // slide within the next frame, before the drain at that frame's end would destroy it.
  asker->scheduleOnce([&] { director.replaceScene(SlideInTransition::create(0.2f, last, SlideEdge::Left)); }, 0);
  frames(1);
  frames(30);
  EXPECT_EQ(director.runningScene(), last);
  EXPECT_EQ(last->parent(), nullptr);
  EXPECT_EQ(last->position(), Vec2(0, 0));
  EXPECT_TRUE(last->isRunning());
  EXPECT_EQ(CountedScene::alive, 1);
}

// Frames into the first slide (of twelve) when the second one is asked for.
INSTANTIATE_TEST_SUITE_P(Moments, SlideOverSlideTest, ::testing::Values(0, 5, 10, 11));

}  // namespace
