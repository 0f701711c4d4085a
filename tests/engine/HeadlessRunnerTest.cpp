/*
 * Runs apps without a screen and checks that simulated input, time, sound and the node tree come
 * out exactly. Each test launches a recording app on a runner, drives it with taps, drags or clock
 * steps, and compares what the app saw or what the runner reports. Time moves only when the runner
 * is told to move it, so touch times and timers can be compared with exact frame counts. The
 * Director, the audio record and the clock are shared by the process, which is why the last test
 * checks that a destroyed runner leaves them as new.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "TouchRecordingApp.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

using engine::HeadlessRunner;
using engine::Vec2;

namespace {

constexpr double kFrame = HeadlessRunner::kFrame;

HeadlessRunner::Options screen(int width, int height, long epoch = 0) {
  HeadlessRunner::Options options;
  options.width = width;
  options.height = height;
  options.epochSeconds = epoch;
  return options;
}

// Positions are float products, so they are compared with a small tolerance.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(HeadlessRunner, TapsLandAtFractionsOfTheVisibleSizeWithinOneFrame) {
  struct Case {
    int width, height;
    float fx, fy;
  } cases[] = {{1280, 720, 0.5f, 0.5f}, {800, 480, 0.1f, 0.9f}, {1024, 768, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    HeadlessRunner runner(screen(c.width, c.height));
    TouchRecordingApp app;
    ASSERT_TRUE(runner.launch(app));
    runner.advanceTo(1.0);
    runner.tap(c.fx, c.fy);
    // The fractions scale with each screen: 0.1 and 0.9 on 800 by 480 give (80, 432).
    Vec2 expected(c.fx * c.width, c.fy * c.height);
    // Has to stop the test on a mismatch, since the next lines index the first two touches.
    ASSERT_EQ(app.kinds(), (std::vector<std::string>{"began", "ended"})) << c.width;
    expectNear(app.seen[0].at, expected, "down");
    expectNear(app.seen[1].at, expected, "up");
    EXPECT_DOUBLE_EQ(app.seen[0].time, app.seen[1].time);
    // Down and up carry the same time, and the tap then uses up one frame, so now() ends at 1.0
    // plus kFrame.
    EXPECT_NEAR(runner.now(), 1.0 + kFrame, 1e-9);
  }
}

TEST(HeadlessRunner, DragMovesOncePerFrameInAStraightLine) {
  HeadlessRunner runner(screen(1200, 600));
  TouchRecordingApp app;
  runner.launch(app);
  runner.drag(0.0f, 0.0f, 0.5f, 1.0f, 0.1);  // six frames
  // One move per frame and none at the start: the finger goes down at time 0 and the first move
  // comes a frame later.
  std::vector<std::string> expected = {"began", "moved", "moved", "moved", "moved", "moved", "moved", "ended"};
  ASSERT_EQ(app.kinds(), expected);
  expectNear(app.seen.front().at, {0, 0}, "start");
  for (int i = 1; i <= 6; ++i) {
    // The drag ends at (0.5 * 1200, 1.0 * 600) = (600, 600), so each of the six moves adds 100 to
    // both coordinates; move 3 is at (300, 300). Entry 0 is the "began", which makes i the index
    // of move i.
    expectNear(app.seen[i].at, Vec2(600.0f * i / 6, 600.0f * i / 6), "move " + std::to_string(i));
    EXPECT_NEAR(app.seen[i].time, i * kFrame, 1e-9) << i;
  }
  expectNear(app.seen.back().at, {600, 600}, "end");
  // The release shares the time of the sixth move and takes no frame of its own.
  EXPECT_NEAR(app.seen.back().time, 0.1, 1e-9);
}

TEST(HeadlessRunner, WorldPointTouchesAndTheBackKey) {
  HeadlessRunner runner(screen(800, 480));
  TouchRecordingApp app;
  app.endOnBack = true;
  runner.launch(app);
  // These calls take points in world units, not fractions of the screen as tap and drag do.
  runner.touchDownAt({10, 20});
  runner.touchMoveAt({30, 40});
  runner.touchUpAt({50, 60});
  // Asked before and after the back key, so it is the key that ends the run and not one of the
  // touches.
  EXPECT_FALSE(runner.ended());
  runner.pressBack();
  EXPECT_EQ(app.kinds(), (std::vector<std::string>{"began", "moved", "ended", "back"}));
  expectNear(app.seen[1].at, {30, 40}, "move");
  EXPECT_TRUE(runner.ended());
}

TEST(HeadlessRunner, AdvancesInWholeFrames) {
  HeadlessRunner runner;
  TouchRecordingApp app;
  runner.launch(app);
  struct Case {
    bool absolute;
    double seconds;
    double expectedNow;
  } cases[] = {
      {false, 0.01, kFrame},        // part of a frame is a whole frame
      {true, 0.5, 0.5},
      {true, 0.25, 0.5},            // the clock never goes back
      {false, 1.0, 1.5},
      {true, 2.0 + kFrame / 2, 2.0 + kFrame},
  };
  // The cases share one runner, so each expected time builds on the one before and their order
  // matters. 0.01 s is rounded up to one frame, and a target half a frame past 2.0 is reached at
  // the next whole frame.
  for (const Case& c : cases) {
    if (c.absolute) {
      runner.advanceTo(c.seconds);
    } else {
      runner.advance(c.seconds);
    }
    EXPECT_NEAR(runner.now(), c.expectedNow, 1e-9) << c.seconds;
    EXPECT_NEAR(engine::Director::shared().elapsedSeconds(), c.expectedNow, 1e-6) << c.seconds;
  }
}

TEST(HeadlessRunner, AStoppedFrameLoopLetsTimePassButNothingMoves) {
  HeadlessRunner runner;
  TouchRecordingApp app;
  int fired = 0;
  // Half a second of frames is needed before the timer fires.
  app.onLaunch = [&fired](engine::Scene* scene) { scene->scheduleOnce([&fired] { ++fired; }, 0.5f); };
  runner.launch(app);
  runner.advanceTo(0.25);
  // Stops the frames with 0.25 s of the delay used. The clock then passes the 0.5 s mark without
  // the timer firing.
  app.didEnterBackground();
  runner.advanceTo(1.0);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(runner.now(), 1.0, 1e-9);
  app.willEnterForeground();
  // The 0.25 s still to go fits into these 0.3 s, so the timer fires once.
  runner.advance(0.3);
  EXPECT_EQ(fired, 1);
}

TEST(HeadlessRunner, SimulatedClockStartsAtTheEpoch) {
  HeadlessRunner runner(screen(640, 480, 1700000000));
  TouchRecordingApp app;
  runner.launch(app);
  EXPECT_EQ(engine::Clock::wholeSecondsNow(), 1700000000);
  // Whole seconds are cut, not rounded: 0.95 s still reads as the epoch, and 61.5 s reads as 61
  // past it.
  runner.advanceTo(0.95);
  EXPECT_EQ(engine::Clock::wholeSecondsNow(), 1700000000);
  runner.advanceTo(1.0);
  EXPECT_EQ(engine::Clock::wholeSecondsNow(), 1700000001);
  runner.advanceTo(61.5);
  EXPECT_EQ(engine::Clock::wholeSecondsNow(), 1700000061);
}

namespace pictures {
// Sits in a namespace of its own, while the tree is expected to say plain "Badge", so treeJson has
// to leave the qualifier out.
class Badge : public engine::Node {
 public:
  static Badge* create() { return engine::makeAutoreleased<Badge>(); }
};
}  // namespace pictures

TEST(HeadlessRunner, TreeJsonDescribesEveryNodeInWorldCoordinates) {
  HeadlessRunner runner(screen(1000, 500));
  TouchRecordingApp app;
  app.onLaunch = [](engine::Scene* scene) {
    engine::Node* group = engine::Node::create();
    group->setPosition({100, 50});
    group->setScale(2);
    group->setTag(7);
    // The z order of 3 puts the group above the touch pad, which makes it children[1] below.
    scene->addChild(group, 3);
    pictures::Badge* badge = pictures::Badge::create();
    badge->setContentSize({10, 20});
    badge->setAnchor({0.5f, 0.5f});
    badge->setPosition({30, 40});
    badge->setOpacity(128);
    badge->setVisible(false);
    group->addChild(badge);
    group->addChild(engine::Sprite::create());
    group->addChild(engine::Sprite::create("no/such/picture.png"));
  };
  runner.launch(app);
  rapidjson::Document tree;
  std::string json = runner.treeJson();
  tree.Parse(json.c_str());
  // Indexing is only valid on a parsed object, so a broken text ends the test here and is printed.
  ASSERT_FALSE(tree.HasParseError()) << json;
  EXPECT_EQ(tree["visibleSize"][0].GetDouble(), 1000);
  EXPECT_EQ(tree["visibleSize"][1].GetDouble(), 500);
  const auto& root = tree["root"];
  EXPECT_STREQ(root["class"].GetString(), "Scene");
  ASSERT_EQ(root["children"].Size(), 2u);  // the touch pad, then the group above it
  const auto& group = root["children"][1];
  EXPECT_STREQ(group["class"].GetString(), "Node");
  EXPECT_EQ(group["tag"].GetInt(), 7);
  EXPECT_EQ(group["z"].GetInt(), 3);
  EXPECT_EQ(group["scale"][1].GetDouble(), 2);
  const auto& badge = group["children"][0];
  EXPECT_STREQ(badge["class"].GetString(), "Badge");
  EXPECT_EQ(badge["opacity"].GetInt(), 128);
  // A hidden node is still listed, with its flag.
  EXPECT_FALSE(badge["visible"].GetBool());
  // Local (25..35, 30..50) around the anchor, doubled and moved by the group.
  double box[4] = {150, 110, 20, 40};
  // x is 25 * 2 + 100 = 150 and y is 30 * 2 + 50 = 110, followed by the doubled size 20 by 40. The
  // box is therefore a corner and a size, not two corners.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(badge["box"][i].GetDouble(), box[i], 1e-3) << i;
  EXPECT_STREQ(group["children"][1]["class"].GetString(), "Sprite");
  EXPECT_STREQ(group["children"][1]["picture"].GetString(), "");
  EXPECT_TRUE(group["children"][1]["children"].IsArray());
  // A picture that cannot be found keeps the name it was asked for; the sprite made without one
  // reports an empty string.
  EXPECT_STREQ(group["children"][2]["picture"].GetString(), "no/such/picture.png");

  std::string path = std::filesystem::temp_directory_path() / ("tree-" + std::to_string(getpid()) + ".json");
  ASSERT_TRUE(runner.saveTree(path));
  EXPECT_TRUE(std::filesystem::file_size(path) > 0);
  std::filesystem::remove(path);
  // A missing folder is reported as false and not created.
  EXPECT_FALSE(runner.saveTree("/no/such/folder/tree.json"));
}

TEST(HeadlessRunner, EndingTheRunnerLeavesNothingForTheNextTest) {
  {
    // The inner scope destroys the app and then the runner before the checks that follow.
    HeadlessRunner runner;
    TouchRecordingApp app;
    app.soundOnTouch = "/some/sound.mp3";
    runner.launch(app);
    runner.tap(0.5f, 0.5f);
    // Makes sure something was recorded, or the empty list checked later would prove nothing. A
    // tap is a down and an up, but only one sound is expected.
    ASSERT_EQ(runner.sounds().size(), 1u);
    // Leaves the Director in its ended state, which the runner's destructor has to undo.
    engine::Director::shared().end();
  }
  EXPECT_EQ(engine::Director::shared().runningScene(), nullptr);
  EXPECT_FALSE(engine::Director::shared().hasEnded());
  EXPECT_TRUE(engine::Audio::recordedEvents().empty());
  HeadlessRunner next;
  EXPECT_NEAR(next.now(), 0, 1e-9);
  EXPECT_EQ(engine::Director::shared().elapsedSeconds(), 0);
}

}  // namespace
