// The tens section on the manual clock: what each of its ten slides shows, when the
// narration starts and stops, what a tap speaks and pulses, and an uncluttered layout on
// small, usual and wide screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/LearnDozensLayer.h"
#include "tests/learning/SectionTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Plays = std::vector<std::string>;
using section_test::SectionTest;

class LearnDozensTest : public SectionTest {
 protected:
  LearnDozensLayer* openSection(int width = 1280, int height = 768) {
    LearnDozensLayer* screen = open<LearnDozensLayer>(width, height);
    return screen;
  }
  // Walks from the first slide to slide index with the next button.
  void goToSlide(int index) {
    // Counts from the slide on show, so it must start on the first one. Each move is finished
    // before the next tap, and an index of 0 does nothing.
    for (int i = 0; i < index; ++i) {
      tapNext();
      finishMove();
    }
  }
  // Picks the boxes by height, truncating the expected height to a whole unit first: 0.6 of 768 is
  // looked for at 460.
  std::vector<float> rowOfBoxes(float heightShare) const {
    std::vector<float> xs;
    for (BoxSprite* box : onSlide<BoxSprite>()) {
      if (std::abs(box->position().y - static_cast<int>(heightShare * visible.height)) < 0.5f) xs.push_back(box->position().x);
    }
    return xs;
  }
};

// A slide has either groups or boxes, so one of the two kinds of count is 0 in each case.
struct SlideCase {
  int index;
  const char* total;  // the total under the bar; "" for none
  int groups;
  int upperBoxes, lowerBoxes;
};

// Up to 30 each ten is a group of ten things; from 40 on each ten is a box, with the odd one in
// the upper row, so 50 is 3 + 2.
TEST_F(LearnDozensTest, EachSlideShowsItsTensAsGroupsOrBoxesAboveItsTotal) {
  const SlideCase cases[] = {
      {0, "10", 1, 0, 0},   {1, "20", 2, 0, 0},   {2, "30", 3, 0, 0},   {3, "40", 0, 2, 2},
      {4, "50", 0, 3, 2},   {5, "60", 0, 3, 3},   {6, "70", 0, 4, 3},   {7, "80", 0, 4, 4},
      {8, "90", 0, 5, 4},   {9, "100", 0, 5, 5},
  };
  openSection();
  for (const SlideCase& c : cases) {
    SCOPED_TRACE("slide " + std::to_string(c.index));
    // The section opens on slide 0 and each later case moves one slide on, so the cases must stay
    // in index order without gaps.
    if (c.index > 0) {
      tapNext();
      finishMove();
    }
    std::vector<DozenNode*> groups = onSlide<DozenNode>();
    ASSERT_EQ(groups.size(), static_cast<size_t>(c.groups));
    for (DozenNode* group : groups) EXPECT_EQ(group->children().size(), 10u);
    EXPECT_EQ(rowOfBoxes(0.88f).size(), static_cast<size_t>(c.upperBoxes));
    EXPECT_EQ(rowOfBoxes(0.6f).size(), static_cast<size_t>(c.lowerBoxes));
    EXPECT_EQ(onSlide<BoxSprite>().size(), static_cast<size_t>(c.upperBoxes + c.lowerBoxes));

    std::vector<std::string> texts;
    for (engine::Label* label : slideLabels()) texts.push_back(label->text());
    // A "10" names every group and the total ends the slide, ten's slide alike.
    std::vector<std::string> expected(static_cast<size_t>(c.groups), "10");
    // The total has to come last. For 30 the texts are "10", "10", "10", "30", and from 40 on the
    // total is the only label.
    expected.push_back(c.total);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(totalBars().size(), 1u);
  }
  EXPECT_FALSE(test_support::isShown(navigation(Slider::kRightButtonTag))) << "100 is the last slide";
}

struct Screen {
  const char* name;
  int width, height;
};

class LearnDozensLayout : public LearnDozensTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(LearnDozensLayout, EverySlideIsUnclutteredAndItsBoxesSitInEqualSlots) {
  openSection(GetParam().width, GetParam().height);
  // Both lists are indexed by slide. The first three slides have no boxes, so only their clutter
  // is checked.
  const int upper[] = {0, 0, 0, 2, 3, 3, 4, 4, 5, 5}, lower[] = {0, 0, 0, 2, 2, 3, 3, 4, 4, 5};
  for (int index = 0; index < 10; ++index) {
    if (index > 0) {
      tapNext();
      finishMove();
    }
    const std::string slide = "slide " + std::to_string(index);
    expectUncluttered(slidePieces(), slide);
    // Narrower than 5:3 the slots leave the menu tab no room: both rows move right together.
    const std::vector<float> upperRow = rowOfBoxes(0.88f);
    // An empty row gives a shift of 0 without evaluating the division, whose divisor is 0 on the
    // first three slides.
    const float shift =
        upperRow.empty() ? 0 : upperRow[0] - static_cast<int>(0.1f * visible.width + 0.4f * visible.width / upper[index]);
    if (visible.width / visible.height >= 5.0f / 3.0f - 1e-4f) {
      EXPECT_EQ(shift, 0) << slide;
    }
    EXPECT_GE(shift, 0) << slide;
    // In place, exactly to the whole unit; moved, within the units the move rounds off.
    auto expectAt = [shift, &slide](float x, float slot) {
      if (shift == 0) {
        EXPECT_EQ(x, static_cast<int>(slot)) << slide;
      } else {
        EXPECT_NEAR(x, slot + shift, 1.5f) << slide;
      }
    };
    // Both rows are held to the shift measured on the upper one, so a lower row moved by a
    // different amount fails.
    for (auto [row, count] : {std::pair<float, int>(0.88f, upper[index]), std::pair<float, int>(0.6f, lower[index])}) {
      std::vector<float> xs = rowOfBoxes(row);
      // This stops the test on a wrong count, before the loop below could index past the end of
      // the row.
      ASSERT_EQ(xs.size(), static_cast<size_t>(count)) << slide;
      for (int c = 0; c < count; ++c) {
        // A row has as many slots as boxes. On the slide of 50 the upper centres are near 0.233,
        // 0.5 and 0.767 of the width and the lower ones at 0.3 and 0.7, before any shift.
        expectAt(xs[c], 0.1f * visible.width + 0.8f * visible.width * (c + 0.5f) / count);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LearnDozensLayout,
                         ::testing::Values(Screen{"Small", 800, 480}, Screen{"Medium", 1280, 768},
                                           Screen{"Widest", 1800, 768}, Screen{"FourByThree", 1024, 768},
                                           Screen{"ThreeByTwo", 1152, 768}),
                         CaseName());

TEST_F(LearnDozensTest, TheNarrationStartsWhenASlideHasArrivedAndStopsWhenTheNextMoveBegins) {
  openSection();
  const double opened = runner->now();
  // Held as a reference to the live list, so back() gives the newest event even after the list has
  // been cleared and filled again.
  const auto& events = engine::Audio::recordedEvents();
  ASSERT_EQ(test_support::soundLog(), (Plays{"play sounds/en/study/for_10.mp3"}));
  EXPECT_NEAR(events.back().time, opened, engine::HeadlessRunner::kFrame);
  engine::Label* ten = slideLabels().back();  // the total, under the bar
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->text(), "10");
  EXPECT_GT(ten->runningActionCount(), 0) << "the number pulses as its narration starts";

  const char* narrations[] = {"for_20", "for_30", "for_40"};
  for (const char* narration : narrations) {
    engine::Audio::clearRecordedEvents();
    tapNext();
    const double moved = runner->now();
    ASSERT_EQ(test_support::soundLog(), (Plays{"stop"})) << "the move cuts the narration at once";
    // Stops two frames short of the end of the move, the latest point at which silence can be
    // checked without touching the arrival itself.
    runner->advanceTo(moved + Slider::kMoveSeconds - 2 * engine::HeadlessRunner::kFrame);
    EXPECT_EQ(test_support::soundLog(), (Plays{"stop"})) << "nothing speaks while the slide moves";
    finishMove();
    ASSERT_EQ(test_support::soundLog(), (Plays{"stop", std::string("play sounds/en/study/") + narration + ".mp3"}));
    // The clock advances in whole frames, so the start may miss the exact end of the move by a
    // little over one frame.
    EXPECT_NEAR(events.back().time, moved + Slider::kMoveSeconds, 1.5 * engine::HeadlessRunner::kFrame);
    engine::Label* total = slideLabels().back();
    EXPECT_GT(total->runningActionCount(), 0) << narration;
  }

  // The walk ended on 40, so three steps back pass 30, 20 and 10. Each move is finished, which
  // gives each narration time to start.
  takePlays();
  for (int i = 0; i < 3; ++i) {
    tapPrevious();
    finishMove();
  }
  EXPECT_EQ(takePlays(), (Plays{"study/for_30.mp3", "study/for_20.mp3", "study/for_10.mp3"}))
      << "coming back to a slide tells its narration again";
}

TEST_F(LearnDozensTest, ATapCutsTheNarrationAndSpeaksTenOrTheTotalButNotWhileItsNodePulses) {
  openSection();
  // Slide 3 is 40, the first one with boxes.
  goToSlide(3);
  engine::Audio::clearRecordedEvents();
  BoxSprite* box = onSlide<BoxSprite>().front();
  tap(box);
  EXPECT_EQ(test_support::soundLog(), (Plays{"stop", "play sounds/en/numbers/number_10.mp3"}));
  EXPECT_EQ(box->runningActionCount(), 1);
  // The comma operator runs the clock on 0.3 seconds first and only then reads the scale, so this
  // is the size in the middle of the pulse.
  const float grown = (runner->advance(0.3), box->scale());
  EXPECT_GT(grown, 1.1f);

  engine::Audio::clearRecordedEvents();
  tap(box);
  // The stop comes even when the tapped box is busy; only the speech and a new pulse are held
  // back.
  EXPECT_EQ(test_support::soundLog(), (Plays{"stop"})) << "a pulsing box only stops the sound";
  EXPECT_EQ(box->runningActionCount(), 1) << "and keeps its one pulse";
  settle(0.5);
  EXPECT_FLOAT_EQ(box->scale(), 1.0f) << "the pulse ends where it started";

  engine::Audio::clearRecordedEvents();
  tap(slideLabel("40"));
  EXPECT_EQ(test_support::soundLog(), (Plays{"stop", "play sounds/en/numbers/number_40.mp3"}));
}

TEST_F(LearnDozensTest, OnTheFirstSlideTheTotalAndTheGroupBothSpeakTen) {
  openSection();
  settle(1);  // the arrival pulse of the "10" is over
  // The casts give both nodes one common type, which the list in the loop needs. On this slide the
  // total and the group's label both read "10", so the total is taken as the last label.
  for (engine::Node* node : {static_cast<engine::Node*>(slideLabels().back()),
                             static_cast<engine::Node*>(onSlide<DozenNode>().front())}) {
    settle(1);  // the pulse of the tap before is over
    takePlays();
    tap(node);
    EXPECT_EQ(takePlays(), (Plays{"numbers/number_10.mp3"}));
    EXPECT_GT(node->runningActionCount(), 0);
  }
}

struct ZoneCase {
  int index;
  const char* total;
};

class LearnDozensZones : public LearnDozensTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(LearnDozensZones, AnywhereAboveTheBarOverAGroupPulsesItWithItsLabel) {
  openSection();
  goToSlide(GetParam().index);
  settle(1);
  std::vector<DozenNode*> groups = onSlide<DozenNode>();
  std::vector<engine::Label*> labels = slideLabels();
  // Labels follow the order of the groups, with the total after them, so labels[g] belongs to
  // groups[g]. The check guards that indexing.
  ASSERT_EQ(labels.size(), groups.size() + 1);
  for (size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    const float x = groups[g]->position().x;
    // Between the label and the bar, between the group and its label, and on the group.
    for (float y : {0.42f, 0.6f, 0.85f}) {
      settle(1);
      takePlays();
      // Aims at the group's x at each height, so the spots between the pieces must answer like the
      // group itself. On the slide of 20 this makes six taps.
      runner->tapAt(engine::Vec2(x, y * visible.height));
      EXPECT_EQ(takePlays(), (Plays{"numbers/number_10.mp3"})) << "at " << y;
      EXPECT_GT(groups[g]->runningActionCount(), 0);
      EXPECT_GT(labels[g]->runningActionCount(), 0);
    }
  }
  settle(1);
  takePlays();
  // The bar separates two zones: a tap on it is silent, while one below it, at a tenth of the
  // height, speaks the total.
  runner->tapAt(engine::Vec2(0.5f * visible.width, 0.38f * visible.height));  // on the bar
  EXPECT_TRUE(takePlays().empty());
  runner->tapAt(engine::Vec2(0.5f * visible.width, 0.1f * visible.height));
  EXPECT_EQ(takePlays(), (Plays{std::string("numbers/number_") + GetParam().total + ".mp3"}));
}

// Only these three slides have groups to tap.
INSTANTIATE_TEST_SUITE_P(Slides, LearnDozensZones, ::testing::Values(ZoneCase{0, "10"}, ZoneCase{1, "20"}, ZoneCase{2, "30"}),
                         [](const ::testing::TestParamInfo<ZoneCase>& test) {
                           // The totals differ, so the names Total10, Total20 and Total30 are
                           // unique, as the test framework requires.
                           return std::string("Total") + test.param.total;
                         });

}  // namespace
