// The comparison section on the real game: the pair and its sign, the reading and its
// long words heard whole, the sign's two sounds, taps that end the reading, and the
// pairs that many slides bring.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/DozenNode.h"
#include "core/ScreenTable.h"
#include "engine/Sprite.h"
#include "learning/LearnCompare.h"
#include "tests/learning/ExampleSectionTestSupport.h"

namespace {

using example_test::ExampleSectionTest;
using Paths = std::vector<std::string>;

class LearnCompareTest : public ExampleSectionTest {
 protected:
  std::vector<DozenNode*> groups() const { return onSlide<DozenNode>(); }  // left, right
  engine::Label* sign() const {
    for (engine::Label* label : onSlide<engine::Label>()) {
      if (label->text() == "<" || label->text() == ">") return label;
    }
    return nullptr;
  }
  std::pair<int, int> pair() const {
    std::vector<engine::Label*> row = writtenRow();
    return {std::stoi(row.at(0)->text()), std::stoi(row.at(1)->text())};
  }
};

// Both numbers differ, the sign points the right way, each group holds its number of
// things at one size for both sides, and a new kind of thing comes with most slides.
TEST_F(LearnCompareTest, EachSlideShowsTwoDifferentNumbersWithTheRightSign) {
  open(ScreenTable::kLearnCompare);
  std::set<std::pair<int, int>> seen;
  std::set<std::string> kinds;
  for (int slide = 0; slide < 1500; ++slide) {
    if (slide > 0) next();
    settle(slide < 12 ? 4.5 : 0.45);  // a few read to their end, when nothing pulses
    const auto [first, second] = pair();
    seen.insert({first, second});
    EXPECT_NE(first, second);
    ASSERT_NE(sign(), nullptr);
    EXPECT_EQ(sign()->text(), second < first ? ">" : "<");
    const std::vector<DozenNode*> both = groups();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(static_cast<int>(both[0]->children().size()), first);
    EXPECT_EQ(static_cast<int>(both[1]->children().size()), second);
    EXPECT_LT(both[0]->position().x, both[1]->position().x);
    if (slide < 12 && first > 0 && second > 0) {
      EXPECT_FLOAT_EQ(both[0]->scale(), both[1]->scale()) << "things of both sides at one size";
    }
    for (DozenNode* group : both) {
      if (!group->children().empty()) {
        kinds.insert(dynamic_cast<engine::Sprite*>(group->children()[0])->picturePath().substr(0, 20));
      }
    }
  }
  EXPECT_EQ(seen.size(), 90u) << "every pair of different numbers 0..9";
  EXPECT_GE(kinds.size(), 8u);
}

// The reading says the first number, "is less than" or "is more than", the second; a
// word longer than its part (the Russian ones) holds the next part back until it ends.
// Three slides in a row, both languages: nothing is cut short.
TEST_F(LearnCompareTest, ThreeSlidesInARowAreEachReadWholeInBothLanguages) {
  for (Local language : {Local::English, Local::Russian}) {
    SCOPED_TRACE(static_cast<int>(language));
    open(ScreenTable::kLearnCompare, language);
    Paths expected;
    for (int slide = 0; slide < 3; ++slide) {
      if (slide > 0) {
        next();
        settle(0.5);
      }
      const auto [first, second] = pair();
      expected.insert(expected.end(), {numberSound(std::to_string(first)),
                                       second < first ? "signs/more_than.mp3" : "signs/less_than.mp3",
                                       numberSound(std::to_string(second))});
      settle(5);
    }
    const std::vector<example_test::Heard> plays = heard();
    ASSERT_EQ(heardPaths(), expected);
    for (size_t i = 1; i < plays.size(); ++i) {
      EXPECT_GE(plays[i].time + 1e-6, plays[i - 1].time + plays[i - 1].length) << "cut short: " << plays[i - 1].path;
      if (i % 3 != 0) {
        EXPECT_GE(plays[i].time - plays[i - 1].time, 1.3 - 0.02) << i;
      }
    }
    EXPECT_EQ(stopCount(), 3u);
    goToMenu();
  }
}

// The sign says "less" or "more" when tapped, and the script's longer "less than" or
// "more than" when read; a number label says what its group says; every tap ends the
// reading, and a tap on something pulsing does nothing more.
TEST_F(LearnCompareTest, TapsEndTheReadingAndSpeakWhatWasTapped) {
  struct Case {
    const char* name;
    double at;
    int target;  // 0, 1: the groups; 2, 3: the number labels; 4: the sign
    bool speaks;
  } cases[] = {
      {"the left group while it is read", 0.6, 0, false},
      {"the left group while the sign is read", 1.9, 0, true},
      {"the right number label while the left group is read", 0.6, 3, true},
      {"the sign while it is read", 1.9, 4, false},
      {"the sign after the reading", 6.0, 4, true},
      {"the left number label after the reading", 6.0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(ScreenTable::kLearnCompare);
    while (pair().first == 0 || pair().second == 0) {  // an empty group cannot be tapped
      next();
      runner->advance(Slider::kMoveSeconds);
      opened = runner->now();
    }
    const auto [first, second] = pair();
    runner->advanceTo(opened + c.at);
    engine::Audio::clearRecordedEvents();
    const std::vector<engine::Label*> row = writtenRow();
    engine::Node* targets[5] = {groups()[0], groups()[1], row[0], row[1], sign()};
    tap(targets[c.target]);
    const std::string said[5] = {numberSound(std::to_string(first)), numberSound(std::to_string(second)),
                                 numberSound(std::to_string(first)), numberSound(std::to_string(second)),
                                 second < first ? "signs/more.mp3" : "signs/less.mp3"};
    const bool reading = c.at < 4;
    const auto& events = engine::Audio::recordedEvents();
    if (reading) {
      ASSERT_FALSE(events.empty());
      EXPECT_FALSE(events.front().isPlay) << "the reading is cut first";
    }
    EXPECT_EQ(heardPaths(), c.speaks ? Paths{said[c.target]} : Paths{});
    EXPECT_GT(targets[c.target]->runningActionCount(), 0);
    settle(5);
    EXPECT_EQ(heardPaths(), c.speaks ? Paths{said[c.target]} : Paths{}) << "the reading never comes back";
    goToMenu();
  }
}

}  // namespace
