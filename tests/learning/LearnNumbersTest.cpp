// The numbers section played through the real game: opening it from the menu, the
// number spoken on arrival, things coloured in and counted in tapping order, the zero
// slide, the layout of every slide on narrow and wide screens, and the ways out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "core/ScreenTable.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/LearnNumbersLayer.h"
#include "learning/LearnNumbersSliderAdapter.h"
#include "learning/Slider.h"
#include "shell/MenuLayer.h"
#include "tests/support/GameTestSupport.h"

namespace {

using Adapter = LearnNumbersSliderAdapter;
using Sounds = std::vector<std::string>;

// Builds a line as soundLog() reports a play, so it can be compared directly; the number is not
// padded, so said(3) gives "play sounds/en/numbers/number_3.mp3". The English folder is fixed
// here, so these tests rely on the game speaking English.
std::string said(int number) { return "play sounds/en/numbers/number_" + std::to_string(number) + ".mp3"; }

// The helpers look the slide up afresh on every call, so they speak of whichever slide rests at
// the origin at that moment. A test that needs a node of a slide about to leave must take its
// pointer before the move starts.
class LearnNumbersTest : public test_support::GameTest {
 protected:
  // The menu, the counting panel, then its first section button.
  void openFromTheMenu(int width = 1280, int height = 768) {
    launchToMenu(width, height);
    auto mainButtons = test_support::findAll<engine::ImageButton>([](engine::ImageButton* b) {
      return b->normalImage() && b->normalImage()->picturePath() == "menu/main_button_1.png";
    });
    ASSERT_EQ(mainButtons.size(), 1u);
    tap(mainButtons[0]);
    settle();
    // Drops what the menu and the panel played, so that the log of a test begins with the
    // section's own arrival sound.
    engine::Audio::clearRecordedEvents();
    tap(test_support::find(ScreenTable::kLearnNumbers));
    settle();
    ASSERT_NE(section(), nullptr);
  }

  LearnNumbersLayer* section() const { return test_support::find<LearnNumbersLayer>(); }

  // The slide layer at rest on screen.
  LayerWithOnClickHandler* slide() const {
    // The resting slide is recognised by its position being exactly the origin. While a move runs
    // there may be no such layer and the result is null, which part() and button() do not check,
    // so settle before using them.
    for (LayerWithOnClickHandler* layer : test_support::findAll<LayerWithOnClickHandler>()) {
      if (layer->position() == engine::Vec2(0, 0)) return layer;
    }
    return nullptr;
  }
  // Gives null when the slide has no child with this tag, which is how the tests see that a thing
  // does not exist.
  engine::Sprite* part(int tag) const { return dynamic_cast<engine::Sprite*>(slide()->childWithTag(tag)); }
  // Things are counted from 1 and their tags follow one another, so thing(1) has kFirstThingTag
  // itself and thing(3) the tag two above it.
  engine::Sprite* thing(int k) const { return part(Adapter::kFirstThingTag + k - 1); }
  engine::ImageButton* button(int tag) const {
    engine::Node* menu = slide()->childWithTag(Slider::kMenuTag);
    return dynamic_cast<engine::ImageButton*>(menu->childWithTag(tag));
  }
  int digitShown() const {
    const std::string& path = part(Adapter::kDigitTag)->picturePath();  // "learn_numbers/03_3.png"
    // The search starts at index 14, just past "learn_numbers/", because the folder name has an
    // underscore of its own. For "learn_numbers/03_3.png" it finds the one at 16, and stoi reads
    // "3.png" as 3, stopping at the dot.
    return std::stoi(path.substr(path.find('_', 14) + 1));
  }

  // Forward with the next button until the slide of number shows (0 is the last).
  void goTo(int number) {
    // Moves forward only, so a slide already passed cannot be reached this way. The guard ends the
    // loop after eleven taps if the number never shows, and the assertion below then reports it.
    for (int guard = 0; guard < 11 && digitShown() != number; ++guard) {
      tap(button(Slider::kRightButtonTag));
      settle();
    }
    ASSERT_EQ(digitShown(), number);
    // The arrivals on the way have spoken; clearing them lets a test compare the log with just the
    // sounds of its own taps.
    engine::Audio::clearRecordedEvents();
  }
  void tapThing(int k) {
    tap(thing(k));
    // A thing that is still pulsing ignores taps, so the wait lets the same thing be tapped again
    // straight after this call.
    settle(1.1);  // past the pulse
  }
  // An uncoloured thing shows a picture with "_white" in its path; colouring swaps it for one
  // without.
  bool isColoured(int k) const { return thing(k)->picturePath().find("_white") == std::string::npos; }
};

TEST_F(LearnNumbersTest, TheMenuOpensTheSectionOnOneAndSaysIt) {
  openFromTheMenu();
  EXPECT_EQ(digitShown(), 1);
  EXPECT_EQ(test_support::soundLog(), Sounds{said(1)});
  EXPECT_FALSE(button(Slider::kLeftButtonTag)->isVisible());
  EXPECT_TRUE(button(Slider::kRightButtonTag)->isVisible());
  EXPECT_NE(test_support::find<GameMenu>(), nullptr);
}

TEST_F(LearnNumbersTest, ArrivingOnASlideSaysItsNumberAtTheEndOfTheMove) {
  openFromTheMenu();
  engine::Audio::clearRecordedEvents();
  tap(button(Slider::kRightButtonTag));
  // Stops a tenth of a second before the move ends, so a number spoken at the start or in the
  // middle of it would already be in the log.
  runner->advance(Slider::kMoveSeconds - 0.1);
  EXPECT_TRUE(test_support::soundLog().empty());
  settle();
  EXPECT_EQ(test_support::soundLog(), Sounds{said(2)});
  tap(button(Slider::kLeftButtonTag));
  settle();
  EXPECT_EQ(test_support::soundLog(), (Sounds{said(2), said(1)}));
}

TEST_F(LearnNumbersTest, ThingsAreCountedOneTwoThreeInWhicheverOrderTheyAreColoured) {
  openFromTheMenu();
  const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
  for (const std::vector<int>& order : orders) {
    // Shows the order as one number in a failure message: 3, 1, 2 becomes 312.
    SCOPED_TRACE(order[0] * 100 + order[1] * 10 + order[2]);
    goTo(3);
    for (int k : {1, 2, 3}) EXPECT_FALSE(isColoured(k));
    for (int k : order) tapThing(k);
    // The numbers follow the order of tapping and not the place of the thing: with 3, 1, 2 it is
    // the third thing that says one.
    EXPECT_EQ(test_support::soundLog(), (Sounds{said(1), said(2), said(3)}));
    for (int k : {1, 2, 3}) EXPECT_TRUE(isColoured(k));
    engine::Audio::clearRecordedEvents();
    tapThing(order[1]);  // a fourth tap, on a counted thing
    EXPECT_TRUE(test_support::soundLog().empty());
    // Round to the zero slide and on to three again: it starts white and from one.
    goTo(0);
    // One tap leads from zero to ten, and the loop then takes seven more, from ten down to three.
    // The next round's goTo(3) therefore finds the slide already there and just clears the log.
    tap(button(Slider::kLeftButtonTag));
    settle();
    for (int back = 10; back > 3; --back) {
      tap(button(Slider::kLeftButtonTag));
      settle();
    }
  }
}

TEST_F(LearnNumbersTest, ATapOnAPulsingThingDoesNothingAtAll) {
  openFromTheMenu();
  goTo(2);
  // A plain tap is used instead of tapThing, because the pulse must still be running when the
  // second tap comes.
  tap(thing(1));
  EXPECT_GT(thing(1)->runningActionCount(), 0);
  // Removes the "one" of the first tap; the count itself stays, so the second thing goes on with
  // two.
  engine::Audio::clearRecordedEvents();
  tap(thing(1));
  tap(thing(2));
  settle(1.1);
  EXPECT_EQ(test_support::soundLog(), Sounds{said(2)}) << "only the second thing is counted";
  EXPECT_EQ(thing(1)->scale(), thing(2)->scale()) << "the pulse ran once and came back to size";
}

TEST_F(LearnNumbersTest, TheSlideOnItsWayOutIsDeafSoTheNextOneCountsFromOne) {
  openFromTheMenu();
  goTo(2);
  // Both pointers are taken while the slide rests, since part() would no longer find this slide
  // once it moves.
  engine::Sprite* leaving = thing(1);
  engine::Sprite* leavingDigit = part(Adapter::kDigitTag);
  tap(button(Slider::kRightButtonTag));
  runner->advance(0.1);  // the slide of two is still partly on screen
  // Makes sure that the taps below land on something still on screen; otherwise the silence would
  // prove nothing.
  ASSERT_GT(test_support::worldCentre(leaving).x, 0);
  tap(leaving);
  tap(leavingDigit);
  settle();
  EXPECT_EQ(test_support::soundLog(), Sounds{said(3)}) << "only the arrival speaks";
  engine::Audio::clearRecordedEvents();
  for (int k : {1, 2, 3}) tapThing(k);
  EXPECT_EQ(test_support::soundLog(), (Sounds{said(1), said(2), said(3)}));
}

TEST_F(LearnNumbersTest, TheDigitAndTheFingersSayTheNumberAndLeaveTheCountAlone) {
  openFromTheMenu();
  goTo(4);
  // The sequence is traced in the log as one for the first thing tapped, four for the digit, four
  // for the fingers, then two for the next thing. Had the digit or fingers been counted, the last
  // would be higher.
  tapThing(2);
  tap(part(Adapter::kDigitTag));
  settle(1.1);
  tap(part(Adapter::kFingersTag));
  settle(1.1);
  tapThing(4);
  EXPECT_EQ(test_support::soundLog(), (Sounds{said(1), said(4), said(4), said(2)}));
  EXPECT_EQ(part(Adapter::kDigitTag)->picturePath(), "learn_numbers/04_4.png");
}

TEST_F(LearnNumbersTest, TheZeroSlideHasNoThingsAndItsSceneSaysZero) {
  openFromTheMenu();
  goTo(0);
  EXPECT_EQ(thing(1), nullptr);
  EXPECT_FALSE(button(Slider::kRightButtonTag)->isVisible());
  EXPECT_TRUE(button(Slider::kLeftButtonTag)->isVisible());
  engine::Sprite* scene = part(Adapter::kBackgroundTag);
  const engine::Rect before = scene->boundingBox();
  tap(scene, 0.5f, 0.5f);
  settle(1.1);
  EXPECT_EQ(test_support::soundLog(), Sounds{"play sounds/en/numbers/number_0.mp3"});
  EXPECT_EQ(scene->boundingBox().size.width, before.size.width) << "the scene keeps its cut";
  // The fingers node of zero is empty and silent.
  engine::Audio::clearRecordedEvents();
  // The tap goes to a point because there is no picture to aim at. At 0.15 of the width it is well
  // left of the scene, which begins at 0.3, so the scene cannot answer in its place.
  runner->tapAt(engine::Vec2(0.15f * section()->contentSize().width, 0.176f * section()->contentSize().height));
  settle(1.1);
  EXPECT_TRUE(test_support::soundLog().empty());
}

struct ScreenCase {
  const char* name;
  int width, height;
};

// On every slide: the scene fills the right 70 % and ends at the screen's edge, each
// thing lies inside it, no two things overlap and none lies under a navigation button,
// nor do the fingers; from 4:3 to 21:9.
TEST_F(LearnNumbersTest, EverySlideFitsNarrowAndWideScreens) {
  const ScreenCase cases[] = {{"800 x 480", 800, 480},   {"1280 x 768", 1280, 768}, {"1366 x 768", 1366, 768},
                              {"1800 x 768", 1800, 768}, {"1024 x 768", 1024, 768}, {"1152 x 768", 1152, 768},
                              {"960 x 640", 960, 640},   {"800 x 600", 800, 600},   {"640 x 480", 640, 480}};
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    openFromTheMenu(c.width, c.height);
    const engine::Size size = engine::Director::shared().visibleSize();
    // The number is read from the digit and not from the index, because the slides run from one
    // upwards and zero comes last.
    for (int slideIndex = 0; slideIndex < LearnNumbersLayer::kSlideCount; ++slideIndex) {
      const int number = digitShown();
      SCOPED_TRACE(number);
      const engine::Rect scene = part(Adapter::kBackgroundTag)->boundingBox();
      EXPECT_NEAR(scene.minX(), 0.3f * size.width, 0.5f);
      EXPECT_NEAR(scene.maxX(), size.width, 0.5f);
      EXPECT_NEAR(scene.size.height, size.height, 0.5f);
      std::vector<engine::Rect> boxes;
      for (int k = 1; k <= number; ++k) {
        ASSERT_NE(thing(k), nullptr);
        // A thing without a picture would have an empty box, which overlaps nothing, and the
        // checks below would pass without testing it.
        ASSERT_GT(thing(k)->contentSize().width, 0) << "thing " << k << " has no picture";
        boxes.push_back(thing(k)->boundingBox());
      }
      const float touch = 0.5f;
      // Boxes overlap when they share more than half a unit both across and up, so edges that
      // merely meet, or share 0.4 through rounding, do not count.
      auto overlap = [touch](const engine::Rect& a, const engine::Rect& b) {
        return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > touch &&
               std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > touch;
      };
      engine::Node* menu = slide()->childWithTag(Slider::kMenuTag);
      // The buttons are children of the menu node, so their rectangle is carried to world
      // coordinates before it is compared with boxes taken from the slide at the origin.
      auto buttonBox = [menu](int tag) {
        engine::Node* navigation = menu->childWithTag(tag);
        return navigation->toWorld().boundsOf(
            engine::Rect(0, 0, navigation->contentSize().width, navigation->contentSize().height));
      };
      // The fingers node of zero is empty, so it has no box worth checking.
      if (number != 0) {
        EXPECT_FALSE(overlap(part(Adapter::kFingersTag)->boundingBox(), buttonBox(Slider::kLeftButtonTag)))
            << "the fingers under the previous button";
      }
      for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].minX(), scene.minX() - touch) << "thing " << i + 1;
        EXPECT_LE(boxes[i].maxX(), scene.maxX() + touch) << "thing " << i + 1;
        EXPECT_GE(boxes[i].minY(), -touch) << "thing " << i + 1;
        EXPECT_LE(boxes[i].maxY(), size.height + touch) << "thing " << i + 1;
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i + 1 << " " << j + 1;
        for (int tag : {Slider::kLeftButtonTag, Slider::kRightButtonTag}) {
          EXPECT_FALSE(overlap(boxes[i], buttonBox(tag))) << "thing " << i + 1 << " under button " << tag;
        }
      }
      // The button is hidden on the zero slide, so the last round taps nothing and the loop ends
      // there.
      if (button(Slider::kRightButtonTag)->isVisible()) {
        tap(button(Slider::kRightButtonTag));
        settle();
      }
    }
    EXPECT_EQ(digitShown(), 0);
  }
}

// While a slide rests, the pictures of it and of its neighbours are decoded ahead on worker
// threads: no move either way and no tap that colours a thing decodes on the main thread.
TEST_F(LearnNumbersTest, NoMoveOrTapDecodesAPictureOnTheSpot) {
  openFromTheMenu();
  // The baseline is taken after the opening, so what the opening decoded is left out; the next
  // test covers that part.
  const size_t atOpening = engine::TextureCache::shared().decodedOnTheSpot();
  auto colourAll = [this] {
    // Runs until thing(k) is null, so it needs no count and does nothing on the zero slide.
    for (int k = 1; thing(k); ++k) tapThing(k);
  };
  colourAll();
  for (int forward = 1; forward < LearnNumbersLayer::kSlideCount; ++forward) {
    tap(button(Slider::kRightButtonTag));
    settle();
    colourAll();
  }
  // The way back colours nothing; it checks the moves towards lower numbers, after the slides have
  // already been left once.
  for (int back = 1; back < LearnNumbersLayer::kSlideCount; ++back) {
    tap(button(Slider::kLeftButtonTag));
    settle();
  }
  EXPECT_EQ(digitShown(), 1);
  EXPECT_EQ(engine::TextureCache::shared().decodedOnTheSpot(), atOpening);
  // Nothing that was shown is empty: the claimed pictures are the real ones.
  goTo(10);
  // An unchanged decode count would also result if pictures were left empty, so their sizes are
  // checked too.
  for (int k = 1; k <= 10; ++k) EXPECT_GT(thing(k)->contentSize().width, 0) << k;
  EXPECT_GT(part(Adapter::kBackgroundTag)->contentSize().width, 0);
}

// The counting panel has the section's first pictures decoded while the child chooses, so
// its opening decodes nothing on the spot either.
TEST_F(LearnNumbersTest, TheCountingPanelPreparesTheOpening) {
  // The steps of openFromTheMenu are repeated here because the decode count has to be read between
  // opening the panel and opening the section.
  launchToMenu(1280, 768);
  auto mainButtons = test_support::findAll<engine::ImageButton>([](engine::ImageButton* b) {
    return b->normalImage() && b->normalImage()->picturePath() == "menu/main_button_1.png";
  });
  ASSERT_EQ(mainButtons.size(), 1u);
  tap(mainButtons[0]);
  settle();
  const size_t beforeOpening = engine::TextureCache::shared().decodedOnTheSpot();
  tap(test_support::find(ScreenTable::kLearnNumbers));
  settle();
  ASSERT_NE(section(), nullptr);
  EXPECT_EQ(digitShown(), 1);
  EXPECT_EQ(engine::TextureCache::shared().decodedOnTheSpot(), beforeOpening);
}

TEST_F(LearnNumbersTest, LeavingAndComingBackStartsAgainOnOne) {
  openFromTheMenu();
  goTo(2);
  tapThing(1);
  runner->pressBack();
  settle();
  ASSERT_NE(test_support::find<MenuLayer>(), nullptr);
  EXPECT_EQ(section(), nullptr);
  // The way back in is walked by hand, since openFromTheMenu would launch the game again and hide
  // any state kept from the first visit. The button is looked up anew because the menu has been
  // shown again.
  auto mainButtons = test_support::findAll<engine::ImageButton>([](engine::ImageButton* b) {
    return b->normalImage() && b->normalImage()->picturePath() == "menu/main_button_1.png";
  });
  tap(mainButtons.at(0));
  settle();
  engine::Audio::clearRecordedEvents();
  tap(test_support::find(ScreenTable::kLearnNumbers));
  settle();
  EXPECT_EQ(digitShown(), 1);
  EXPECT_EQ(test_support::soundLog(), Sounds{said(1)});
  goTo(2);
  EXPECT_FALSE(isColoured(1));
  // The second thing says one, although a thing was counted before leaving: the count has started
  // again together with the colours.
  tapThing(2);
  EXPECT_EQ(test_support::soundLog(), Sounds{said(1)});
}

struct LeaveCase {
  const char* name;
  bool back, home, secondBack;  // what happens in one frame
};

TEST_F(LearnNumbersTest, BackAndHomeLeaveForTheMenuOnceEvenTogetherInOneFrame) {
  const LeaveCase cases[] = {
      {"back", true, false, false},
      {"home", false, true, false},
      {"back twice", true, false, true},
      {"back and home", true, true, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    openFromTheMenu();
    tap(button(Slider::kRightButtonTag));  // leaving while a move runs
    if (c.home) {
      // The arrow is tapped and given time to settle first, so that the back press and the home
      // tap below can follow each other with nothing run between them.
      tap(test_support::find(GameMenu::kArrowTag));
      settle();
    }
    if (c.back) runner->pressBack();
    if (c.secondBack) runner->pressBack();
    if (c.home) tap(test_support::find(GameMenu::kHomeTag), 0.9f, 0.9f);
    settle(1.0);
    EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
    EXPECT_EQ(section(), nullptr);
    // Leaving twice must still end at the menu: the second request may not carry on and end the
    // game.
    EXPECT_FALSE(runner->ended());
  }
}

}  // namespace
