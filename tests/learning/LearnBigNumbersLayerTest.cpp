// The two-digit numbers section on the manual clock: the blocks of every number, the
// slots of the boxes, the quick links, the progress kept across restarts and what a tap
// speaks and pulses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/KeyValueStore.h"
#include "learning/LearnBigNumbersLayer.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "tests/learning/SectionTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Plays = std::vector<std::string>;
using section_test::SectionTest;

// Slides are counted from 0 at number 11, so 47 is slide 36 and 99 is slide 88, the last. The
// stored progress uses the same index.
int slideOf(int number) { return number - 11; }

class LearnBigNumbersTest : public SectionTest {
 protected:
  // The section as a child finds it with progress stored (nothing stored by default).
  LearnBigNumbersLayer* openSection(int width = 1280, int height = 768) {
    return open<LearnBigNumbersLayer>(width, height);
  }
  // A new visit on the running game: the screen made afresh, as leaving and coming back does.
  void revisit() { show(LearnBigNumbersLayer::create()); }

  // The number on show: the total under the bar.
  std::string numberOnShow() const {
    // Relies on the total being the last of the slide's labels. With no labels the result is an
    // empty text, so a comparison fails instead of reading past an empty list.
    std::vector<engine::Label*> labels = slideLabels();
    return labels.empty() ? "" : labels.back()->text();
  }
  QuickLinkNumbersPanel* panel() const { return test_support::find<QuickLinkNumbersPanel>(); }
  // Matches on the text shown and returns null when no link has it. The tests hand the result
  // straight to tap, so they name only links they expect on the panel.
  engine::Label* link(const std::string& text) const {
    for (engine::Label* link : panel()->getNumberLinks()) {
      if (link->text() == text) return link;
    }
    return nullptr;
  }
  // A link counts as lit only at full opacity. Tests compare the whole list with a single entry,
  // so a second link left lit fails as well as a missing one.
  std::vector<std::string> litLinks() const {
    std::vector<std::string> lit;
    for (engine::Label* link : panel()->getNumberLinks()) {
      if (link->opacity() == 255) lit.push_back(link->text());
    }
    return lit;
  }
  // The height is truncated to a whole unit before comparing, as the expected box positions are:
  // on a visible height of 768 the share 0.88 means 675 and 0.6 means 460. The half unit of
  // tolerance only absorbs float error.
  std::vector<float> rowOfBoxes(float heightShare) const {
    std::vector<float> xs;
    for (BoxSprite* box : onSlide<BoxSprite>()) {
      if (std::abs(box->position().y - static_cast<int>(heightShare * visible.height)) < 0.5f) xs.push_back(box->position().x);
    }
    return xs;
  }
  // The groups on show, left to right, as their item counts.
  std::vector<int> groupCounts() const {
    std::vector<int> counts;
    for (DozenNode* group : onSlide<DozenNode>()) counts.push_back(static_cast<int>(group->children().size()));
    return counts;
  }
  // The labels of the groups (all but the total), as texts.
  std::vector<std::string> groupLabels() const {
    std::vector<std::string> texts;
    std::vector<engine::Label*> labels = slideLabels();
    // Writing i + 1 < size, not i < size - 1, matters for an empty list, where the unsigned
    // subtraction would wrap round.
    for (size_t i = 0; i + 1 < labels.size(); ++i) texts.push_back(labels[i]->text());
    return texts;
  }
  // Shows the slide of number on a fresh visit.
  void showNumber(int number) {
    // The progress has to be stored before the screen is made, because the new screen picks its
    // opening slide from it. This reaches any number without moves or links.
    Settings::setBigNumbersProgress(slideOf(number));
    revisit();
  }
};

// The boxes of each run of numbers; the group shows the last ten or the units.
struct BlockRange {
  int from, to;
  int upperBoxes, lowerBoxes;
};

// Each box stands for ten, and the group holds what is left. A run therefore ends on its full ten:
// 31 to 40 all have three boxes, with a group of 1 to 10. The last run has nine boxes and a group
// of 1 to 9.
const BlockRange kBlockRanges[] = {
    {11, 30, 0, 0}, {31, 40, 2, 1}, {41, 50, 3, 1}, {51, 60, 3, 2}, {61, 70, 4, 2},
    {71, 80, 4, 3}, {81, 90, 5, 3}, {91, 99, 5, 4},
};

// Each number is checked against the table and then by adding up what is shown. For 47 that is 3 +
// 1 boxes and a group of 7 labelled "7", so 40 + 7 = 47.
TEST_F(LearnBigNumbersTest, EveryNumberFrom11To99IsBuiltOfItsBoxesAndGroups) {
  openSection();
  for (const BlockRange& range : kBlockRanges) {
    for (int n = range.from; n <= range.to; ++n) {
      SCOPED_TRACE("number " + std::to_string(n));
      showNumber(n);
      ASSERT_EQ(numberOnShow(), std::to_string(n));
      const int tens = n / 10, units = n % 10;
      std::vector<int> groups;
      // Up to 30 there are no boxes: 23 gives groups of 10, 10 and 3, while 30 gives three tens
      // and no empty group for the units.
      if (n <= 30) {
        groups.assign(tens, 10);  // rows of ten side by side, the units last
        if (units) groups.push_back(units);
      } else if (n <= 90) {
        // A round number keeps its last ten as a group: 40 is three boxes and ten things, not four
        // boxes.
        groups = {units ? units : 10};
      } else {
        // Nine boxes already make 90 here and the loop ends at 99, so the units are never 0.
        groups = {units};
      }
      EXPECT_EQ(rowOfBoxes(0.88f).size(), static_cast<size_t>(range.upperBoxes));
      EXPECT_EQ(rowOfBoxes(0.6f).size(), static_cast<size_t>(range.lowerBoxes));
      // Counting the boxes of the whole slide catches one that stands in neither row.
      EXPECT_EQ(onSlide<BoxSprite>().size(), static_cast<size_t>(range.upperBoxes + range.lowerBoxes));
      EXPECT_EQ(groupCounts(), groups);
      std::vector<std::string> labels;
      for (int count : groups) labels.push_back(std::to_string(count));
      EXPECT_EQ(groupLabels(), labels);
      int shown = 10 * static_cast<int>(onSlide<BoxSprite>().size());
      for (int count : groupCounts()) shown += count;
      EXPECT_EQ(shown, n);
      EXPECT_EQ(totalBars().size(), 1u);
    }
  }
}

// The width on screen of one thing of each group, left to right.
std::vector<float> thingWidths(const std::vector<DozenNode*>& groups) {
  std::vector<float> widths;
  // Measures the first child as a sample of its group, so a group must not be empty.
  for (DozenNode* group : groups) widths.push_back(section_test::worldBox(group->children().front()).size.width);
  return widths;
}

// The full ten is measured first and the smaller group is compared with it. Up to 30 a slide has
// its own ten to compare with, so 23 is paired with itself; 34 has only a group of 4, so it is
// paired with 40, whose ten stands beside the same three boxes.
TEST_F(LearnBigNumbersTest, AGroupOfFewerThanTenShowsItsThingsAsBigAsAFullTen) {
  openSection();
  struct SizeCase {
    int number;
    int tenOn;  // a slide whose group of ten has the same place to fill
  };
  for (const SizeCase& c : {SizeCase{11, 11}, SizeCase{14, 14}, SizeCase{23, 23}, SizeCase{31, 40}, SizeCase{34, 40},
                            SizeCase{62, 70}, SizeCase{88, 90}}) {
    SCOPED_TRACE("number " + std::to_string(c.number));
    showNumber(c.tenOn);
    std::vector<DozenNode*> tens = onSlide<DozenNode>([](DozenNode* g) { return g->children().size() == 10; });
    ASSERT_FALSE(tens.empty());
    // Only the width is kept, since the next showNumber makes a new screen and the groups found
    // here belong to the old one.
    const float tenThing = thingWidths(tens).front();
    showNumber(c.number);
    for (float width : thingWidths(onSlide<DozenNode>())) EXPECT_NEAR(width, tenThing, 0.01f);
  }
}

struct Screen {
  const char* name;
  int width, height;
};

class LearnBigNumbersLayout : public LearnBigNumbersTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(LearnBigNumbersLayout, BoxesSitInEqualSlotsWithTheGroupInTheLastSlotOfTheLowerRow) {
  openSection(GetParam().width, GetParam().height);
  const float w = visible.width, h = visible.height;
  struct SlotCase {
    int number, upper, lower;
  };
  for (const SlotCase& c : {SlotCase{31, 2, 1}, SlotCase{47, 3, 1}, SlotCase{90, 5, 3}, SlotCase{99, 5, 4}}) {
    SCOPED_TRACE("number " + std::to_string(c.number));
    showNumber(c.number);
    std::vector<float> upper = rowOfBoxes(0.88f), lower = rowOfBoxes(0.6f);
    ASSERT_EQ(upper.size(), static_cast<size_t>(c.upper));
    ASSERT_EQ(lower.size(), static_cast<size_t>(c.lower));
    // Narrower than 5:3 the slots leave the menu tab no room: everything moves right together.
    const float shift = upper[0] - static_cast<int>(0.1f * w + 0.4f * w / c.upper);
    // The shift is how far the first upper box stands from the centre of its slot. With two boxes
    // on a width of 1280 that centre is 128 + 256 = 384. The small margin lets an exact 5:3
    // screen, such as 1280 by 768, count as wide enough despite float rounding.
    if (w / h >= 5.0f / 3.0f - 1e-4f) {
      EXPECT_EQ(shift, 0);
    }
    // A move to the left is refused on every screen, while a narrow screen may also show no move
    // at all.
    EXPECT_GE(shift, 0);
    // In place, exactly to the whole unit; moved, within the units the move rounds off.
    auto expectAt = [shift](float x, float slot) {
      if (shift == 0) {
        EXPECT_EQ(x, static_cast<int>(slot));
      } else {
        EXPECT_NEAR(x, slot + shift, 1.5f);
      }
    };
    // The slots share the middle 80% of the width and each box stands at the centre of its own.
    // Three boxes on a width of 1280 have centres near 298.7, 640 and 981.3.
    for (int j = 0; j < c.upper; ++j) expectAt(upper[j], 0.1f * w + 0.8f * w * (j + 0.5f) / c.upper);
    // The lower row has a slot more than it has boxes: the group's.
    const int slots = c.number > 90 ? 5 : c.lower + 1;
    for (int j = 0; j < c.lower; ++j) expectAt(lower[j], 0.1f * w + 0.8f * w * (j + 0.5f) / slots);
    DozenNode* group = onSlide<DozenNode>().front();
    // The group takes the centre of the last slot. For 47 the lower row has two slots, which puts
    // the box at 0.3 and the group at 0.7 of the width, before any shift.
    expectAt(group->position().x, 0.1f * w + 0.8f * w * (slots - 0.5f) / slots);
    EXPECT_EQ(group->position().y, static_cast<int>((c.number > 90 ? 0.62f : 0.6f) * h));
  }
}

TEST_P(LearnBigNumbersLayout, EverySlideIsUnclutteredAboveTheLinks) {
  openSection(GetParam().width, GetParam().height);
  // The boxes of the strip and its links are measured once and kept as plain values, because
  // showNumber replaces the screen for each number. This counts on the panel standing in the same
  // place on every visit.
  const engine::Rect strip = section_test::worldBox(panel());
  std::vector<section_test::Piece> links;
  for (engine::Label* link : panel()->getNumberLinks()) links.push_back({"link " + link->text(), section_test::worldBox(link)});
  for (int n = 11; n <= 99; ++n) {
    const std::string slide = "number " + std::to_string(n);
    showNumber(n);
    std::vector<section_test::Piece> pieces = slidePieces();
    for (const section_test::Piece& piece : pieces) {
      EXPECT_FALSE(section_test::overlap(piece.box, strip)) << slide << ": " << piece.name << " reaches the links' strip";
    }
    // The links join the list only after the strip check, which is meant for the pieces of the
    // slide alone.
    pieces.insert(pieces.end(), links.begin(), links.end());
    expectUncluttered(pieces, slide);
  }
}

// Small and Medium are exactly 5:3 and Widest is wider, so they must show no shift; the other two
// are narrower and may.
INSTANTIATE_TEST_SUITE_P(Screens, LearnBigNumbersLayout,
                         ::testing::Values(Screen{"Small", 800, 480}, Screen{"Medium", 1280, 768},
                                           Screen{"Widest", 1800, 768}, Screen{"FourByThree", 1024, 768},
                                           Screen{"ThreeByTwo", 1152, 768}),
                         CaseName());

// The tap on link is made while from is on show. fromRight tells the side the new slide enters
// from, and means nothing when the tap is ignored.
struct LinkCase {
  int from;
  const char* link;
  int to;  // 0: the tap is ignored
  bool fromRight;
};

// The "10" link leads to 11, the first slide, since the section has no 10. From 25 the "20" link
// goes back to 20, but on 20 itself the same tap does nothing.
TEST_F(LearnBigNumbersTest, ALinkJumpsToTheStartOfItsTenUnlessThatIsOnShow) {
  const LinkCase cases[] = {
      {11, "10", 0, false},  {11, "30", 30, true}, {20, "20", 0, false}, {25, "20", 20, false},
      {19, "10", 11, false}, {47, "90", 90, true}, {99, "10", 11, false}, {90, "90", 0, false},
      {40, "40", 0, false},  {40, "50", 50, true}, {12, "10", 11, false},
  };
  openSection();
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " tapping " + c.link);
    showNumber(c.from);
    settle(1);
    // Drops the number spoken on opening, so that the later checks hear only what the link causes.
    takePlays();
    tap(link(c.link));
    // One frame is enough to have the new slide built and still near the side it enters from,
    // where its x can be told from zero.
    runner->step();
    if (c.to == 0) {
      EXPECT_NE(slideOnScreen(), nullptr) << "no move";
      EXPECT_EQ(numberOnShow(), std::to_string(c.from));
      EXPECT_TRUE(takePlays().empty());
      continue;
    }
    // The incoming slide is the one that shows the target.
    LayerWithOnClickHandler* incoming = nullptr;
    for (auto* layer : test_support::findAll<LayerWithOnClickHandler>()) {
      for (engine::Node* child : layer->children()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        // During a move the old slide is there too, so the new one is recognised by a label with
        // the target number. The cast gives null for children that are not labels.
        if (label && label->text() == std::to_string(c.to)) incoming = layer;
      }
    }
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->position().x > 0, c.fromRight) << "x " << incoming->position().x;
    finishMove();
    EXPECT_EQ(numberOnShow(), std::to_string(c.to));
    // A single sound proves that the numbers jumped over stay silent: from 11 to 90 only 90 is
    // spoken.
    EXPECT_EQ(takePlays(), (Plays{"numbers/number_" + std::to_string(c.to) + ".mp3"}));
    EXPECT_EQ(litLinks(), (std::vector<std::string>{c.link}));
  }
}

TEST_F(LearnBigNumbersTest, ALinkTappedDuringAMoveIsIgnored) {
  openSection();
  tapNext();
  runner->advance(0.2);
  // The move to 12 is still running 0.2 seconds in. Checking after it has finished also shows that
  // the tap was not kept for later.
  tap(link("50"));
  finishMove();
  EXPECT_EQ(numberOnShow(), "12");
  EXPECT_EQ(litLinks(), (std::vector<std::string>{"10"}));
}

TEST_F(LearnBigNumbersTest, TheFirstVisitOpensOn11AndSpeaksIt) {
  openSection();
  EXPECT_EQ(numberOnShow(), "11");
  EXPECT_EQ(takePlays(), (Plays{"numbers/number_11.mp3"}));
  EXPECT_EQ(litLinks(), (std::vector<std::string>{"10"}));
  EXPECT_FALSE(test_support::isShown(navigation(Slider::kLeftButtonTag)));
}

TEST_F(LearnBigNumbersTest, ProgressSurvivesARestartAndNeverStoresTheFirstSlide) {
  openSection();
  tap(link("40"));
  finishMove();
  // Seven steps from 40 reach 47, and each move ends before the next tap.
  for (int i = 0; i < 7; ++i) {
    tapNext();
    finishMove();
  }
  ASSERT_EQ(numberOnShow(), "47");

  restart();
  // Clears what was recorded up to here, so that the sound checked below can come only from the
  // new visit.
  takePlays();
  revisit();
  EXPECT_EQ(numberOnShow(), "47");
  EXPECT_EQ(takePlays(), (Plays{"numbers/number_47.mp3"})) << "only the stored slide speaks";
  EXPECT_EQ(litLinks(), (std::vector<std::string>{"40"}));

  tap(link("10"));
  finishMove();
  ASSERT_EQ(numberOnShow(), "11");
  // Going to 11 leaves the stored index at 36.
  EXPECT_EQ(Settings::getBigNumbersProgress(), slideOf(47));
  restart();
  revisit();
  EXPECT_EQ(numberOnShow(), "47") << "back on 11, the last other slide is the place to come back to";
}

TEST_F(LearnBigNumbersTest, ASlideIsStoredAsSoonAsAMoveBuildsIt) {
  openSection();
  tapNext();
  EXPECT_EQ(Settings::getBigNumbersProgress(), 1) << "before the move has ended";
  finishMove();
  tapNext();
  finishMove();
  // Index 2 is number 13, and it must still be there once the store has been reloaded.
  engine::KeyValueStore::shared().reload();
  EXPECT_EQ(Settings::getBigNumbersProgress(), 2);
}

TEST_F(LearnBigNumbersTest, AStoredValueThatNamesNoSlideOpensTheFirstSlideAndSpeaksIt) {
  openSection();
  // Valid indices run from 0 to 88, so 89 is the first one past the end. It opens 11 and not 99: a
  // bad value is not moved to the nearest slide.
  for (int stored : {-5, 89, 1000}) {
    SCOPED_TRACE("stored " + std::to_string(stored));
    Settings::setBigNumbersProgress(stored);
    takePlays();
    revisit();
    EXPECT_EQ(numberOnShow(), "11");
    EXPECT_EQ(takePlays(), (Plays{"numbers/number_11.mp3"}));
    EXPECT_EQ(litLinks(), (std::vector<std::string>{"10"}));
  }
}

TEST_F(LearnBigNumbersTest, ABoxSpeaksTenAndPulsesButNotWhileItPulses) {
  openSection();
  showNumber(47);
  settle(1);
  engine::Audio::clearRecordedEvents();
  BoxSprite* box = onSlide<BoxSprite>().front();
  tap(box);
  EXPECT_EQ(test_support::soundLog(), (Plays{"play sounds/en/numbers/number_10.mp3"})) << "no tap here stops a sound first";
  EXPECT_EQ(box->runningActionCount(), 1);
  // The pulse is still running after 0.3 seconds, so the second tap must neither speak nor add
  // another action to the box.
  runner->advance(0.3);
  engine::Audio::clearRecordedEvents();
  tap(box);
  EXPECT_TRUE(test_support::soundLog().empty());
  EXPECT_EQ(box->runningActionCount(), 1);
}

TEST_F(LearnBigNumbersTest, TheGroupAndItsLabelAnswerTogetherAndTheTotalSpeaksTheNumber) {
  openSection();
  showNumber(47);
  settle(1);
  DozenNode* group = onSlide<DozenNode>().front();
  engine::Label* label = slideLabel("7");
  ASSERT_NE(label, nullptr);
  const engine::Rect groupBox = section_test::worldBox(group), labelBox = section_test::worldBox(label);
  struct Spot {
    const char* name;
    engine::Vec2 point;
  };
  // The outer two spots lie 2 units inside the edges, and the middle one is halfway between the
  // bottom of the group and the top of its label. All three must act as one target.
  for (const Spot& spot : {Spot{"top of the group", {groupBox.midX(), groupBox.maxY() - 2}},
                           Spot{"between them", {groupBox.midX(), 0.5f * (groupBox.minY() + labelBox.maxY())}},
                           Spot{"bottom of the label", {labelBox.midX(), labelBox.minY() + 2}}}) {
    // Lets the pulses of the spot before run out, so that the actions counted below come from this
    // tap.
    settle(1);
    takePlays();
    runner->tapAt(spot.point);
    EXPECT_EQ(takePlays(), (Plays{"numbers/number_7.mp3"})) << spot.name;
    EXPECT_GT(group->runningActionCount(), 0) << spot.name;
    EXPECT_GT(label->runningActionCount(), 0) << spot.name;
  }

  settle(1);
  takePlays();
  engine::Label* total = slideLabel("47");
  const engine::Rect totalBox = section_test::worldBox(total);
  // The point is inside the label's own box, 3% of the screen height above its lower edge, about
  // 23 units on a height of 768.
  runner->tapAt(engine::Vec2(totalBox.midX(), totalBox.minY() + 0.03f * visible.height));
  EXPECT_TRUE(takePlays().empty()) << "the lowest part of the number does not answer";
  tap(total);
  EXPECT_EQ(takePlays(), (Plays{"numbers/number_47.mp3"}));
  EXPECT_GT(total->runningActionCount(), 0);
}

}  // namespace
