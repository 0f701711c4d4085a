// The addition and subtraction sections on the real game: the blocks of each kind of
// number, the reading of an example while its blocks and signs pulse, taps that end the
// reading, three examples in a row read whole in both languages, and the examples that
// many thousands of slides bring.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "core/Random.h"
#include "core/ScreenTable.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "learning/AdditionSliderAdapter.h"
#include "learning/ExampleDraw.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/LearnAdditionLayer.h"
#include "learning/LearnSubtractionLayer.h"
#include "learning/SubtractionSliderAdapter.h"
#include "tests/learning/ExampleSectionTestSupport.h"

namespace {

using example_test::ExampleSectionTest;
using Paths = std::vector<std::string>;

const float kColumnX[3] = {0.2f, 0.5f, 0.8f};

// How many draws to take after seeding kSeed so that the section's first slide shows
// example (its adapter draws the kind of thing first, then the example). Reseeding with
// other seeds would not do: the first draws after a reseed cannot reach every example.
const long kSeed = 20240601;

int drawsBefore(bool subtraction, const Example& wanted) {
  for (int skip = 0;; ++skip) {
    Random::seed(kSeed);
    for (int i = 0; i < skip; ++i) Random::below(2);
    Utils::getRandomElement();
    const Example e = subtraction ? ExampleDraw::subtraction() : ExampleDraw::addition();
    if (e.first == wanted.first && e.second == wanted.second && e.result == wanted.result) return skip;
  }
}

class LearnAdditionTest : public ExampleSectionTest {
 protected:
  // Opens the section with example on its first slide.
  void openWith(bool subtraction, const Example& example, Local language = Local::English) {
    const int skip = drawsBefore(subtraction, example);
    seedBeforeOpening = [skip] {
      Random::seed(kSeed);
      for (int i = 0; i < skip; ++i) Random::below(2);
    };
    openSeeded(subtraction ? ScreenTable::kLearnSubtraction : ScreenTable::kLearnAddition, language);
  }
  void openSeeded(int tag, Local language) {
    if (language != LocalizationManager::getLocal()) LocalizationManager::changeLocalTo(language);
    runner->tap(0.5f, 0.75f);
    settle();
    engine::ImageButton* button = test_support::find<engine::ImageButton>(tag);
    ASSERT_NE(button, nullptr);
    engine::Audio::clearRecordedEvents();
    seedBeforeOpening();
    opened = runner->now();
    tap(button);
    settle(0.3);
    section = test_support::find<EndlessSectionLayer>();
    ASSERT_NE(section, nullptr);
  }

  // The blocks of column (0, 1, 2) on the slide: boxes top first, then rows; the zone.
  std::vector<engine::Node*> blocks(int column) const {
    std::vector<engine::Node*> found;
    const float x = kColumnX[column] * slide()->contentSize().width;
    for (BoxSprite* box : onSlide<BoxSprite>()) {
      if (std::fabs(box->position().x - std::floor(x)) < 1) found.push_back(box);
    }
    std::sort(found.begin(), found.end(), [](engine::Node* a, engine::Node* b) { return a->position().y > b->position().y; });
    for (DozenNode* row : onSlide<DozenNode>()) {
      if (std::fabs(row->position().x - std::floor(x)) < 1) found.push_back(row);
    }
    return found;
  }
  engine::Node* zone(int column) const {
    const float x = kColumnX[column] * slide()->contentSize().width;
    for (engine::Node* child : slide()->children()) {
      if (typeid(*child) == typeid(engine::Node) && std::fabs(child->position().x - x) < 1) return child;
    }
    return nullptr;
  }
  // The upper sign labels, between the columns: the operator, then "=".
  engine::Label* upperSign(const std::string& text) const {
    for (engine::Label* label : onSlide<engine::Label>()) {
      if (label->text() == text && label->position().y > 0.5f * slide()->contentSize().height) return label;
    }
    return nullptr;
  }
  std::function<void()> seedBeforeOpening = [] {};
};

// What each kind of number shows in its column, and what a tap on the column does: its
// blocks stand as one group on the shelf, the ones at the bottom and the boxes right on top.
TEST_F(LearnAdditionTest, EachKindOfNumberHasItsBlocksAndATapZoneThatSpeaksIt) {
  struct Case {
    int value;
    size_t boxes;
    int rowItems;  // -1: no row
  } cases[] = {
      {0, 0, -1}, {1, 0, 1}, {5, 0, 5}, {9, 0, 9}, {10, 1, -1}, {11, 1, 1}, {17, 1, 7}, {20, 2, -1},
  };
  open(ScreenTable::kLearnAddition);
  settle(7);  // the first reading is over
  auto* adapter = dynamic_cast<AdditionSliderAdapter*>(section->getSliderAdapter());
  ASSERT_NE(adapter, nullptr);
  const engine::Size size = engine::Director::shared().visibleSize();
  const float ground = std::floor(0.335f * size.height);
  float thingHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    LayerWithOnClickHandler* layer = slide();
    layer->clearOnClickHandlers();
    for (engine::Node* child : std::vector<engine::Node*>(layer->children())) {
      if (child->tag() != Slider::kMenuTag) layer->removeChild(child);
    }
    adapter->createLayerForNumber(layer, c.value, 1);

    engine::Node* area = zone(1);
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->contentSize().width, 0.2f * size.width, 0.5f);
    EXPECT_NEAR(area->boundingBox().minY(), 0.335f * size.height, 0.5f) << "from the shelf";
    EXPECT_NEAR(area->boundingBox().maxY(), 0.97f * size.height, 0.5f) << "to near the top";

    // Bottom to top: the ones (if any), then the boxes, each on what is below it.
    std::vector<engine::Node*> stack;
    std::vector<DozenNode*> rows = onSlide<DozenNode>();
    ASSERT_EQ(rows.size(), c.rowItems < 0 ? 0u : 1u);
    if (!rows.empty()) {
      EXPECT_EQ(static_cast<int>(rows[0]->children().size()), c.rowItems);
      stack.push_back(rows[0]);
      // The things of every column share one size, about twice what rows of five allowed.
      const float height = rows[0]->children().front()->boundingBox().size.height * rows[0]->scale();
      if (thingHeight == 0) thingHeight = height;
      EXPECT_NEAR(height, thingHeight, 0.01f);
      EXPECT_GE(height, 0.1f * size.height);
    }
    std::vector<BoxSprite*> boxes = onSlide<BoxSprite>();
    ASSERT_EQ(boxes.size(), c.boxes);
    std::sort(boxes.begin(), boxes.end(), [](BoxSprite* a, BoxSprite* b) { return a->position().y < b->position().y; });
    for (BoxSprite* box : boxes) {
      EXPECT_EQ(box->scale(), 1.0f);
      stack.push_back(box);
    }
    float below = ground;  // the top of what the next block stands on
    for (engine::Node* block : stack) {
      const engine::Rect box = block->boundingBox();
      // A box's "10" hangs under it, between it and what it stands on.
      const float labelRoom = dynamic_cast<BoxSprite*>(block) ? 0.07f * size.height : 0.0f;
      EXPECT_GE(box.minY(), below - 1) << "overlaps what it stands on";
      EXPECT_LE(box.minY(), below + labelRoom + 0.02f * size.height) << "apart from what it stands on";
      EXPECT_NEAR(box.midX(), std::floor(0.5f * size.width), 1);
      below = box.maxY();
    }
    EXPECT_LE(below, size.height) << "the group leaves the screen";

    engine::Audio::clearRecordedEvents();
    tap(area, 0.5f, 0.02f);  // low in the zone, clear of the blocks' own boxes
    EXPECT_EQ(heardPaths(), Paths{numberSound(std::to_string(c.value))});
    for (engine::Node* block : blocks(1)) EXPECT_GT(block->runningActionCount(), 0);
    if (c.value == 0) {
      EXPECT_GT(area->runningActionCount(), 0) << "the empty place pulses";
    }
    settle(1);
  }
}

// The reading pulses the blocks of each number and the sign it says, part by part; the
// empty column of a 0 pulses its (invisible) zone.
TEST_F(LearnAdditionTest, TheReadingPulsesWhatEachWordBelongsTo) {
  struct Case {
    bool subtraction;
    Example example;
    Paths sounds;
  } cases[] = {
      {false, {3, 2, 5}, {"numbers/number_3.mp3", "signs/plus.mp3", "numbers/number_2.mp3", "signs/equal.mp3", "numbers/number_5.mp3"}},
      {false, {9, 11, 20}, {"numbers/number_9.mp3", "signs/plus.mp3", "numbers/number_11.mp3", "signs/equal.mp3", "numbers/number_20.mp3"}},
      {false, {10, 0, 10}, {"numbers/number_10.mp3", "signs/plus.mp3", "numbers/number_0.mp3", "signs/equal.mp3", "numbers/number_10.mp3"}},
      {true, {17, 4, 13}, {"numbers/number_17.mp3", "signs/minus.mp3", "numbers/number_4.mp3", "signs/equal.mp3", "numbers/number_13.mp3"}},
      {true, {1, 0, 1}, {"numbers/number_1.mp3", "signs/minus.mp3", "numbers/number_0.mp3", "signs/equal.mp3", "numbers/number_1.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sounds[0] + " " + c.sounds[2]);
    openWith(c.subtraction, c.example);
    EXPECT_EQ(written(), std::to_string(c.example.first) + (c.subtraction ? " - " : " + ") +
                             std::to_string(c.example.second) + " = " + std::to_string(c.example.result));
    // Mid-part, when only the part's own things pulse (the part before has ended).
    std::vector<std::vector<engine::Node*>> parts = {
        blocks(0), {upperSign(c.subtraction ? "-" : "+")}, blocks(1), {upperSign("=")}, blocks(2)};
    if (c.example.second == 0) parts[2] = {zone(1)};
    for (size_t part = 0; part < parts.size(); ++part) {
      runner->advanceTo(opened + 1.3 * static_cast<double>(part) + 0.6);
      for (size_t other = 0; other < parts.size(); ++other) {
        for (engine::Node* node : parts[other]) {
          ASSERT_NE(node, nullptr);
          EXPECT_EQ(node->runningActionCount() > 0, other == part) << "part " << part << ", node of part " << other;
        }
      }
    }
    settle(2);
    EXPECT_EQ(heardPaths(), c.sounds);
    goToMenu();
  }
}

// Any tap on the slide ends the reading; a tap on something that is pulsing does nothing
// else, a tap on anything at rest speaks it.
TEST_F(LearnAdditionTest, EveryTapEndsTheReadingAndAPulsingThingOnlyThat) {
  struct Case {
    const char* name;
    double at;         // after opening
    int column;        // the column tapped, or -1 for the lower "+" sign
    Paths afterStop;   // sounds after the reading's stop
  } cases[] = {
      {"the first column while it is read", 0.6, 0, {}},
      {"the first column while the sign is read", 1.9, 0, {"numbers/number_3.mp3"}},
      {"the written sign while the first column is read", 0.6, -1, {"signs/plus.mp3"}},
      {"the result's column while the second is read", 3.0, 2, {"numbers/number_5.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openWith(false, {3, 2, 5});
    runner->advanceTo(opened + c.at);
    const size_t before = heard().size();
    engine::Audio::clearRecordedEvents();
    if (c.column >= 0) {
      tap(zone(c.column), 0.5f, 0.02f);
    } else {
      for (engine::Label* label : writtenRow()) {
        if (label->text() == "+") tap(label);
      }
    }
    ASSERT_FALSE(engine::Audio::recordedEvents().empty());
    EXPECT_FALSE(engine::Audio::recordedEvents().front().isPlay) << "the reading is cut first";
    EXPECT_EQ(heardPaths(), c.afterStop);
    settle(7);
    EXPECT_EQ(heardPaths(), c.afterStop) << "the reading never comes back";
    EXPECT_GT(before, 0u);
    goToMenu();
  }
}

// Three examples in a row, each read whole as "3 plus 2 equals 5": the parts in order,
// none started before the word before it had ended, in both languages.
TEST_F(LearnAdditionTest, ThreeExamplesInARowAreEachReadWholeInBothLanguages) {
  for (Local language : {Local::English, Local::Russian}) {
    for (bool subtraction : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(language)) + (subtraction ? " subtraction" : " addition"));
      open(subtraction ? ScreenTable::kLearnSubtraction : ScreenTable::kLearnAddition, language);
      std::vector<std::string> examples;
      for (int slide = 0; slide < 3; ++slide) {
        if (slide > 0) {
          next();
          settle(0.5);
        }
        examples.push_back(written());
        settle(7);
      }
      const std::vector<example_test::Heard> plays = heard();
      ASSERT_EQ(plays.size(), 15u);
      for (int slide = 0; slide < 3; ++slide) {
        const std::vector<std::string> parts = words(examples[static_cast<size_t>(slide)]);  // "a + b = c"
        ASSERT_EQ(parts.size(), 5u);
        const Paths expected = {numberSound(parts[0]), subtraction ? "signs/minus.mp3" : "signs/plus.mp3",
                                numberSound(parts[2]), "signs/equal.mp3", numberSound(parts[4])};
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(plays[slide * 5 + i].path, expected[i]) << slide << " " << i;
      }
      for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].time + 1e-6, plays[i - 1].time + plays[i - 1].length) << "cut short: " << plays[i - 1].path;
      }
      EXPECT_EQ(stopCount(), 3u) << "each reading ends once, after its last word";
      goToMenu();
    }
  }
}

// Moving on in the middle of a reading cuts it at once; the next slide is read from
// the moment it has arrived, and the slide left says nothing more.
TEST_F(LearnAdditionTest, MovingOnCutsTheReadingAndTheNewSlideIsReadOnArrival) {
  openWith(false, {3, 2, 5});
  runner->advanceTo(opened + 1.9);  // the sign is being read
  engine::Audio::clearRecordedEvents();
  const double tapped = runner->now();
  next();
  ASSERT_FALSE(engine::Audio::recordedEvents().empty());
  EXPECT_FALSE(engine::Audio::recordedEvents().front().isPlay);
  EXPECT_NEAR(engine::Audio::recordedEvents().front().time, tapped, 0.02);
  settle(Slider::kMoveSeconds + 0.2);
  const std::vector<std::string> parts = words(written());
  ASSERT_EQ(parts.size(), 5u);
  settle(7);
  const std::vector<example_test::Heard> plays = heard();
  ASSERT_EQ(plays.size(), 5u) << "the new example only, read once";
  EXPECT_EQ(plays[0].path, numberSound(parts[0]));
  EXPECT_EQ(plays[4].path, numberSound(parts[4]));
  EXPECT_NEAR(plays[0].time - tapped, Slider::kMoveSeconds, 0.05) << "read when it has arrived";
}

// Over many thousands of slides every example of the ranges appears: sums 1..20 with
// every split, differences never 0.
TEST_F(LearnAdditionTest, ManyThousandsOfSlidesBringEveryExample) {
  for (bool subtraction : {false, true}) {
    SCOPED_TRACE(subtraction);
    open(subtraction ? ScreenTable::kLearnSubtraction : ScreenTable::kLearnAddition);
    LayerWithOnClickHandler* layer = slide();
    std::set<std::string> seen;
    for (int i = 0; i < 12000; ++i) {
      section->getSlider()->fillLayer(layer, 0, false);
      seen.insert(written());
      if (i % 500 == 0) engine::AutoreleasePool::drain();
    }
    engine::AutoreleasePool::drain();
    EXPECT_EQ(seen.size(), 210u);
    for (const std::string& text : seen) {
      const std::vector<std::string> parts = words(text);
      ASSERT_EQ(parts.size(), 5u) << text;
      const int first = std::stoi(parts[0]), second = std::stoi(parts[2]), result = std::stoi(parts[4]);
      EXPECT_EQ(parts[1], subtraction ? "-" : "+") << text;
      EXPECT_EQ(subtraction ? first - second : first + second, result) << text;
      EXPECT_GE(second, 0) << text;
      EXPECT_GE(result, 1) << text;
      EXPECT_LE(subtraction ? first : result, 20) << text;
      if (subtraction) {
        EXPECT_LT(second, first) << text;
      }
    }
    goToMenu();
  }
}

}  // namespace
