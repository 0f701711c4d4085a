// The learning sections open from the main menu by their buttons
// and leave for a new main menu exactly once, also when Back and home come in one frame
// or while a slide moves; nothing of the section speaks after it was left.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameMenu.h"
#include "core/ScreenTable.h"
#include "engine/ImageButton.h"
#include "engine/Scene.h"
#include "learning/LearnAdditionLayer.h"
#include "learning/LearnBigNumbersLayer.h"
#include "learning/LearnCompare.h"
#include "learning/LearnDozensLayer.h"
#include "learning/LearnNumbersLayer.h"
#include "learning/LearnSubtractionLayer.h"
#include "shell/MenuLayer.h"
#include "tests/learning/SectionTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using section_test::SectionTest;

// Two parameterised suites share one table of six sections. The opening suite reaches a section
// through the real main menu by taps, while the leaving suite puts the created layer straight on
// screen and applies one way of leaving to it. leaveCases() pairs each section with each of the
// four ways, giving 24 cases. After the way, one frame step must find the menu sliding in; the
// sound record is cleared only then, so the last check covers just what follows.
struct Section {
  const char* name;
  const char* panelButton;  // the picture of the main button whose panel holds its button
  int tag;  // of its button in the main menu
  // Returns the common base so that one table can hold all the sections; the concrete class is
  // kept in isOnScreen, which searches for exactly that type.
  std::function<AbstractGameLayer*()> create;
  std::function<bool()> isOnScreen;
};

const Section kSections[] = {
    {"Numbers", "menu/main_button_1.png", ScreenTable::kLearnNumbers, [] { return LearnNumbersLayer::create(); },
     [] { return test_support::find<LearnNumbersLayer>() != nullptr; }},
    {"Tens", "menu/main_button_1.png", ScreenTable::kLearnDozens, [] { return LearnDozensLayer::create(); },
     [] { return test_support::find<LearnDozensLayer>() != nullptr; }},
    {"TwoDigitNumbers", "menu/main_button_1.png", ScreenTable::kLearnBigNumbers,
     [] { return LearnBigNumbersLayer::create(); }, [] { return test_support::find<LearnBigNumbersLayer>() != nullptr; }},
    {"Addition", "menu/main_button_2.png", ScreenTable::kLearnAddition, [] { return LearnAdditionLayer::create(); },
     [] { return test_support::find<LearnAdditionLayer>() != nullptr; }},
    {"Subtraction", "menu/main_button_2.png", ScreenTable::kLearnSubtraction,
     [] { return LearnSubtractionLayer::create(); }, [] { return test_support::find<LearnSubtractionLayer>() != nullptr; }},
    {"Comparison", "menu/main_button_2.png", ScreenTable::kLearnCompare, [] { return LearnCompare::create(); },
     [] { return test_support::find<LearnCompare>() != nullptr; }},
};

class SectionOpening : public SectionTest, public ::testing::WithParamInterface<Section> {};

TEST_P(SectionOpening, ItsButtonInTheMainMenuOpensIt) {
  launchToMenu();
  const std::string panelButton = GetParam().panelButton;
  auto panelButtons = test_support::findAll<engine::ImageButton>([&](engine::ImageButton* button) {
    return button->normalImage() && button->normalImage()->picturePath() == panelButton;
  });
  // Exactly one match makes front() valid and shows that the picture identifies the button.
  ASSERT_EQ(panelButtons.size(), 1u);
  tap(panelButtons.front());
  // The section's button lies in the panel, so the panel gets time to open before the second tap.
  settle();
  tap(test_support::find(GetParam().tag));
  settle();
  EXPECT_TRUE(GetParam().isOnScreen());
  EXPECT_EQ(test_support::find<MenuLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionOpening, ::testing::ValuesIn(kSections),
                         CaseName());

// One way of leaving: what happens in the frame the child leaves.
struct Leaving {
  const char* name;
  // Takes the base fixture because SectionLeaving is declared further down. Each way casts it
  // back, which holds because only the SectionLeaving test calls leave, with itself.
  std::function<void(SectionTest&)> leave;
};

// Holds copies, because the ways array is local to leaveCases() and is gone when the list is
// returned. The name pointers stay valid, as they point to string literals.
struct LeaveCase {
  Section section;
  Leaving way;
};

// The helpers are public because the ways are lambdas outside the class, and tapNext(), for one,
// is protected in SectionTest.
class SectionLeaving : public SectionTest, public ::testing::WithParamInterface<LeaveCase> {
 public:
  void openHomePanel() {
    tap(test_support::find(GameMenu::kArrowTag));
    // The panel opens in earlier frames, leaving only the Back and home presses to share the last
    // one.
    settle();
  }
  void pressHome() {
    engine::Node* home = test_support::find(GameMenu::kHomeTag);
    // A failed ASSERT returns from this helper only; the test body goes on.
    ASSERT_NE(home, nullptr);
    engine::Vec2 at = test_support::worldCentre(home);
    runner->touchDownAt(at);
    runner->touchUpAt(at);
  }
  void backKey() { runner->pressBack(); }
  void startMove() {
    tapNext();
    // Must stay shorter than Slider::kMoveSeconds, or the move would be over before Back is
    // pressed.
    runner->advance(0.2);
  }
};

TEST_P(SectionLeaving, LeavesOnceForANewMainMenuAndSaysNothingMore) {
  ASSERT_TRUE(launch());
  visible = engine::Director::shared().visibleSize();
  show(GetParam().section.create());
  ASSERT_TRUE(GetParam().section.isOnScreen());
  GetParam().way.leave(*this);
  runner->step();  // everything of the way happened in one frame
  auto* slide = dynamic_cast<engine::SlideInTransition*>(engine::Director::shared().runningScene());
  ASSERT_NE(slide, nullptr) << "the main menu slides in";
  // Counted under the incoming scene alone, so a second menu put there by the second press would
  // show.
  EXPECT_EQ(test_support::findAll<MenuLayer>(nullptr, slide->incoming()).size(), 1u);
  engine::Audio::clearRecordedEvents();
  settle(2);
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  EXPECT_FALSE(GetParam().section.isOnScreen());
  for (const std::string& line : test_support::soundLog()) {
    // Stops are allowed, since cutting speech off is silent; an empty log passes too.
    EXPECT_EQ(line, "stop") << "a sound of the section after it was left";
  }
}

std::vector<LeaveCase> leaveCases() {
  const Leaving ways[] = {
      {"BackAndHomeInOneFrame",
       [](SectionTest& t) {
         auto& test = static_cast<SectionLeaving&>(t);
         test.openHomePanel();
         test.backKey();
         test.pressHome();
       }},
      {"HomeAndBackInOneFrame",
       [](SectionTest& t) {
         auto& test = static_cast<SectionLeaving&>(t);
         test.openHomePanel();
         test.pressHome();
         test.backKey();
       }},
      {"BackTwiceInOneFrame",
       [](SectionTest& t) {
         auto& test = static_cast<SectionLeaving&>(t);
         test.backKey();
         test.backKey();
       }},
      {"BackDuringAMove",
       [](SectionTest& t) {
         auto& test = static_cast<SectionLeaving&>(t);
         test.startMove();
         test.backKey();
       }},
  };
  std::vector<LeaveCase> cases;
  for (const Section& section : kSections) {
    for (const Leaving& way : ways) cases.push_back({section, way});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, SectionLeaving, ::testing::ValuesIn(leaveCases()),
                         [](const ::testing::TestParamInfo<LeaveCase>& test) {
                           // LeaveCase has no name of its own, so two are joined, as in
                           // NumbersBackAndHomeInOneFrame. GoogleTest needs the results unique and
                           // without spaces.
                           return std::string(test.param.section.name) + test.param.way.name;
                         });

}  // namespace
