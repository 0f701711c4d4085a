/*
 * Replays scripted mouse, finger and cancel events through a DesktopPointer and checks which
 * touches arrive at a node in the scene. The fixture adds one node whose listener writes every
 * touch it gets into a log as a line of text. The parameterized test feeds a case's events in
 * order and then compares the whole log with the expected lines, so a missing, extra or reordered
 * touch fails the case. Positions go in as window pixels and come out as world units, which tests
 * the conversion along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DesktopPointer.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "support/CaseName.h"
#include "support/SceneFixture.h"

using namespace engine;
using Source = DesktopPointer::Source;

namespace {

// One pointer event as the desktop window sees it; y in pixels from the top.
struct PointerEvent {
  // A Cancel carries no source, id or position; the replay never reads those fields for it, so the
  // cases leave them at their defaults.
  enum Kind { Down, Move, Up, Cancel } kind;
  Source source = Source::Mouse;
  int64_t id = 0;
  float x = 0, y = 0;
};

struct PointerCase {
  std::string name;
  std::vector<PointerEvent> events;
  std::vector<std::string> expected;  // "<phase> <x> <y>" in world units
};

class DesktopPointerTest : public enginetest::SceneFixture, public ::testing::WithParamInterface<PointerCase> {
 protected:
  // The base SetUp has to run first, because the node is added to the scene that it provides.
  void SetUp() override {
    SceneFixture::SetUp();
    Node* everywhere = Node::create();
    TouchListener listener;
    // Builds one recorder per phase. The returned lambda keeps the phase pointer, which stays
    // valid because only string literals are passed in, and it holds a copy of this, so it may
    // outlive SetUp.
    auto record = [this](const char* phase) {
      return [this, phase](const Touch& t) {
        // The cast drops the fraction, so an error below one unit can go unseen or shift a number
        // by one; the cases use whole pixels to get whole units.
        log.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(t.location.x)) + " " +
                      std::to_string(static_cast<int>(t.location.y)));
      };
    };
    // This one wraps the recorder because onBegan has to return a bool; it accepts each touch. It
    // captures record by value, since the local is gone once SetUp returns.
    listener.onBegan = [record](const Touch& t) {
      record("began")(t);
      return true;
    };
    listener.onMoved = record("moved");
    listener.onEnded = record("ended");
    listener.onCancelled = record("cancelled");
    everywhere->setTouchListener(listener);
    scene->addChild(everywhere);
  }
  std::vector<std::string> log;
};

// A fresh DesktopPointer for each case keeps a press from leaking into the next one. In MouseDrag
// the press at pixel (10, 700) becomes "began 10 20", as 720 - 700 = 20. In the two-finger case
// nothing from finger 8 reaches the log, while finger 7 still moves to (110, 110) and ends at
// (120, 120).
TEST_P(DesktopPointerTest, FirstPointerDownOwnsTheTouchUntilItGoesUp) {
  DesktopPointer pointer;
  for (const PointerEvent& e : GetParam().events) {
    const Vec2 at(e.x, e.y);
    switch (e.kind) {
      case PointerEvent::Down: pointer.down(e.source, e.id, at); break;
      case PointerEvent::Move: pointer.move(e.source, e.id, at); break;
      case PointerEvent::Up: pointer.up(e.source, e.id, at); break;
      // Takes no position, so the touch has to end where it was last seen: after a move to pixel
      // (150, 620) the log gets "cancelled 150 100", and the later release at x = 200 adds
      // nothing.
      case PointerEvent::Cancel: pointer.cancel(); break;
    }
  }
  EXPECT_EQ(log, GetParam().expected);
  // Every sequence ends released, cancelled or never pressed, so a pointer still down here has
  // missed its own release.
  EXPECT_FALSE(pointer.isDown());
}

// The screen is 1280 x 720 pixels without a design size: world y = 720 - pixel y.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DesktopPointerTest,
    ::testing::Values(
        PointerCase{"MouseDrag",
                    {{PointerEvent::Down, Source::Mouse, 0, 10, 700},
                     {PointerEvent::Move, Source::Mouse, 0, 20, 690},
                     {PointerEvent::Up, Source::Mouse, 0, 30, 680}},
                    {"began 10 20", "moved 20 30", "ended 30 40"}},
        PointerCase{"SecondFingerNeitherMovesNorEndsTheFirst",
                    {{PointerEvent::Down, Source::Finger, 7, 100, 620},
                     {PointerEvent::Down, Source::Finger, 8, 900, 20},
                     {PointerEvent::Move, Source::Finger, 8, 910, 30},
                     {PointerEvent::Up, Source::Finger, 8, 920, 40},
                     {PointerEvent::Move, Source::Finger, 7, 110, 610},
                     {PointerEvent::Up, Source::Finger, 7, 120, 600}},
                    {"began 100 100", "moved 110 110", "ended 120 120"}},
        PointerCase{"MouseIgnoredWhileAFingerIsDown",
                    {{PointerEvent::Down, Source::Finger, 3, 100, 620},
                     {PointerEvent::Down, Source::Mouse, 0, 500, 500},
                     {PointerEvent::Move, Source::Mouse, 0, 510, 500},
                     {PointerEvent::Up, Source::Mouse, 0, 520, 500},
                     {PointerEvent::Up, Source::Finger, 3, 130, 620}},
                    {"began 100 100", "ended 130 100"}},
        PointerCase{"FingerIgnoredWhileTheMouseIsDown",
                    {{PointerEvent::Down, Source::Mouse, 0, 100, 620},
                     {PointerEvent::Down, Source::Finger, 0, 500, 500},
                     {PointerEvent::Up, Source::Finger, 0, 500, 500},
                     {PointerEvent::Up, Source::Mouse, 0, 100, 620}},
                    {"began 100 100", "ended 100 100"}},
        PointerCase{"LostWindowCancelsWhereThePointerWasLast",
                    {{PointerEvent::Down, Source::Finger, 4, 100, 620},
                     {PointerEvent::Move, Source::Finger, 4, 150, 620},
                     {PointerEvent::Cancel},
                     {PointerEvent::Up, Source::Finger, 4, 200, 620}},
                    {"began 100 100", "moved 150 100", "cancelled 150 100"}},
        PointerCase{"AfterACancelTheNextPressIsATouchAgain",
                    {{PointerEvent::Down, Source::Mouse, 0, 100, 620},
                     {PointerEvent::Cancel},
                     {PointerEvent::Cancel},
                     {PointerEvent::Down, Source::Finger, 9, 200, 520},
                     {PointerEvent::Up, Source::Finger, 9, 200, 520}},
                    {"began 100 100", "cancelled 100 100", "began 200 200", "ended 200 200"}},
        PointerCase{"MovesAndReleasesWithoutAPressAreIgnored",
                    {{PointerEvent::Move, Source::Mouse, 0, 10, 10},
                     {PointerEvent::Up, Source::Mouse, 0, 10, 10},
                     {PointerEvent::Up, Source::Finger, 2, 10, 10}},
                    {}}),
    CaseName());

}  // namespace
