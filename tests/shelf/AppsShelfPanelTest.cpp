// The grown-ups' gate and the page panel: who gets through, where the page sits, and
// the panel answering only while it rests.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/Local.h"
#include "core/Settings.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "tests/shelf/ShelfTest.h"
#include "tests/support/CaseName.h"

namespace {

using shelf_test::Route;
using shelf_test::ShelfTest;

// Plays the real game from the menu to the open page and checks the shelf's state at each stop:
// Hidden, Gate, Opening, Open, Closing and Hidden again. The parameterised tests share one
// pattern: a case table names an ending or an interference, a switch turns it into taps or Back,
// and common checks follow. Each test launches first, because the ShelfTest helpers search the
// live scene; openGate waits for the icon's download before tapping it, and passGate works the
// answer out from the words on the card. Time moves only when a test steps, advances or settles,
// so a check placed before settle sees the panel still sliding.
struct LanguageCase {
  const char* name;
  bool russian;
};

class GrownUpPasses : public ShelfTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GrownUpPasses, AndThePanelSlidesUpWithThePageAboveTheCloseButtonsStrip) {
  launchToShelf();
  // The switch can start a download of the other language's icon; openGate waits for it to end
  // before it taps.
  if (GetParam().russian) switchLanguage();
  openGate();
  EXPECT_EQ(askedFactors().size(), 2u);
  // Drops what the menu and the opening gate played, so the empty log below speaks only for the
  // digit keys and the tick.
  engine::Audio::clearRecordedEvents();
  passGate();
  EXPECT_TRUE(test_support::soundLog().empty());  // nothing is spoken: it would answer itself
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Opening);
  settle(0.3);
  ASSERT_EQ(shelf()->state(), AppsShelf::State::Open);
  EXPECT_EQ(shelf()->position(), engine::Vec2(0, 0));

  const engine::Size screen = engine::Director::shared().visibleSize();
  ASSERT_EQ(webViews().size(), 1u);
  engine::WebView* page = webViews().front();
  EXPECT_EQ(page->url(), server.url(GetParam().russian ? "/page_ru.html" : "/page_en.html"));
  EXPECT_TRUE(page->scalesPageToFit());
  // No tag is asked for, so this takes an image button found under the shelf; the picture check
  // below confirms that it is the close button.
  engine::ImageButton* close = test_support::find<engine::ImageButton>(engine::Node::kNoTag, shelf());
  ASSERT_NE(close, nullptr);
  ASSERT_EQ(close->normalImage()->picturePath(), "appsShelf/close_button.png");
  const engine::Size button = close->contentSize();
  // The page fills the screen below the close button's strip, not hanging off its bottom.
  const engine::Vec2 pageBottomLeft = page->convertToWorld(engine::Vec2(0, 0));
  const engine::Vec2 pageTopRight = page->convertToWorld(engine::Vec2(page->contentSize().width, page->contentSize().height));
  EXPECT_EQ(pageBottomLeft, engine::Vec2(0, 0));
  // The strip is the button's height plus 10: a button 90 high would leave a 768-high screen a
  // page reaching up to 668.
  EXPECT_EQ(pageTopRight, engine::Vec2(screen.width, screen.height - (button.height + 10)));
  // The button's lower edge meets the page's top edge exactly, which leaves the 10 units of margin
  // above it and to its right.
  EXPECT_EQ(close->convertToWorld(engine::Vec2(0, 0)),
            engine::Vec2(screen.width - (button.width + 10), screen.height - (button.height + 10)));
}

INSTANTIATE_TEST_SUITE_P(Languages, GrownUpPasses, ::testing::Values(LanguageCase{"English", false}, LanguageCase{"Russian", true}),
                         CaseName());

// The first four endings close the gate and the last three leave it standing.
enum class GateEnding {
  WrongAnswer,
  MoreDigitsThanAnyAnswer,
  TapBesideTheCard,
  Back,
  TapOnTheCardBetweenKeys,
  TickWithNothingTyped,
  RightDigitsWithoutTheTick
};

// gateStays also settles the expected shelf state: Gate when true, Hidden when false.
struct GateCase {
  const char* name;
  GateEnding ending;
  bool gateStays;
};

class GateHolds : public ShelfTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateHolds, AndReturnsToTheMenuWithoutThePage) {
  launchToShelf();
  openGate();
  const std::string right = rightAnswer();
  // rightAnswer is empty unless two factors were read, and std::stoi below would throw on that.
  // The length matters too: after 24 an extra 0 makes 240, one digit more than the answer has.
  ASSERT_EQ(right.size(), 2u);
  const engine::Size screen = engine::Director::shared().visibleSize();
  switch (GetParam().ending) {
    case GateEnding::WrongAnswer:
      typeOnPad(std::to_string(std::stoi(right) + 1));
      tap(enterKey());
      break;
    case GateEnding::MoreDigitsThanAnyAnswer:
      // This appends a digit and never taps the tick: the third digit alone must close the gate.
      typeOnPad(right + "0");
      break;
    case GateEnding::TapBesideTheCard:
      runner->tapAt(engine::Vec2(screen.width * 0.04f, screen.height * 0.5f));
      break;
    case GateEnding::Back:
      runner->pressBack();
      break;
    case GateEnding::TapOnTheCardBetweenKeys: {
      engine::Node* card = test_support::find<engine::Sprite>(engine::Node::kNoTag, gate());
      ASSERT_EQ(card->children().empty(), true);  // the shade; the card comes next
      card = test_support::findAll<engine::Sprite>(
          [](engine::Sprite* s) { return s->picturePath() == "appsShelf/gate_panel.png"; }, gate()).front();
      tap(card, 0.08f, 0.08f);
      break;
    }
    case GateEnding::TickWithNothingTyped:
      // An empty answer must not be taken for a wrong one, so the gate stays.
      tap(enterKey());
      break;
    case GateEnding::RightDigitsWithoutTheTick:
      typeOnPad(right);
      break;
  }
  runner->step();
  EXPECT_EQ(gate() != nullptr, GetParam().gateStays);
  EXPECT_EQ(shelf()->state(), GetParam().gateStays ? AppsShelf::State::Gate : AppsShelf::State::Hidden);
  EXPECT_TRUE(webViews().empty());
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  // Back must be used up by the gate; if it went on to the menu, it could end the program.
  EXPECT_FALSE(runner->ended());
  // One wrong answer is below the lock's limit, so the icon must answer at once.
  if (!GetParam().gateStays) {
    openGate();  // and it can be asked again
    EXPECT_EQ(askedFactors().size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateHolds,
    ::testing::Values(GateCase{"WrongAnswer", GateEnding::WrongAnswer, false},
                      GateCase{"MoreDigitsThanAnyAnswer", GateEnding::MoreDigitsThanAnyAnswer, false},
                      GateCase{"TapBesideTheCard", GateEnding::TapBesideTheCard, false},
                      GateCase{"Back", GateEnding::Back, false},
                      GateCase{"TapOnTheCardBetweenKeysIsOnlyASlip", GateEnding::TapOnTheCardBetweenKeys, true},
                      GateCase{"TickWithNothingTypedIsOnlyASlip", GateEnding::TickWithNothingTyped, true},
                      GateCase{"RightDigitsWaitForTheTick", GateEnding::RightDigitsWithoutTheTick, true}),
    CaseName());

// A child who taps anywhere, ten thousand times, and gets the gate back whenever it closes
// (waiting out the lock when its wrong answers set it).
TEST_F(ShelfTest, TenThousandRandomTapsNeverOpenThePanel) {
  launchToShelf();
  openGate();
  const engine::Size screen = engine::Director::shared().visibleSize();
  // The fixed seed repeats the same sequence of numbers, so a failure can be played again.
  std::mt19937 taps(20261224);
  std::uniform_real_distribution<float> x(0, screen.width), y(0, screen.height);
  int gatesShown = 1, keysHit = 0;
  std::vector<engine::ImageButton*> keys;  // of the gate on screen
  // The pointers belong to one gate and die with it, so they are looked up afresh each time a new
  // gate opens.
  auto findKeys = [&] {
    keys.clear();
    for (int digit = 0; digit <= 9; ++digit) keys.push_back(key(digit));
    keys.push_back(eraseKey());
    keys.push_back(enterKey());
  };
  findKeys();
  for (int i = 0; i < 10000; ++i) {
    if (!gate()) {
      // The extra tenth of a second carries the clock past the end of the lock; a tap on the icon
      // before that would bring no gate.
      if (ParentalGate::isLocked()) runner->advance(ParentalGate::lockedSecondsLeft() + 0.1);
      tap(icon());
      ++gatesShown;
      findKeys();
    }
    const engine::Vec2 at(x(taps), y(taps));
    // Hits are counted before the tap is sent, because the tap may close the gate and take its
    // keys along. A bounding box is in the parent's coordinates, so the screen point is converted
    // first.
    for (engine::ImageButton* k : keys) {
      if (k && k->boundingBox().contains(k->parent()->convertToLocal(at))) ++keysHit;
    }
    runner->tapAt(at);
    // Checked after every tap, so a panel that opened and closed again between two gates would
    // still be caught.
    ASSERT_TRUE(shelf()->state() == AppsShelf::State::Gate || shelf()->state() == AppsShelf::State::Hidden) << "tap " << i;
  }
  EXPECT_TRUE(webViews().empty());
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);
  // The monkey really played: many gates, and many of its taps landed on keys.
  EXPECT_GT(gatesShown, 1000);
  EXPECT_GT(keysHit, 500);
}

enum class Interference { DoubleTapOnClose, IconTapDuringTheClose, BackWhileOpen, BackTwice };

struct CloseCase {
  const char* name;
  Interference interference;
};

class PanelCloses : public ShelfTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PanelCloses, OnceWhateverComesDuringTheSlideAndOpensAgainFresh) {
  launchToShelf();
  openPanel();
  engine::ImageButton* close = test_support::find<engine::ImageButton>(engine::Node::kNoTag, shelf());
  ASSERT_NE(close, nullptr);
  // Taken while the panel rests: the button slides away with it, and the second tap must land on
  // the same spot of the screen.
  const engine::Vec2 closeAt = test_support::worldCentre(close);
  switch (GetParam().interference) {
    case Interference::DoubleTapOnClose:
      runner->tapAt(closeAt);
      runner->tapAt(closeAt);
      break;
    case Interference::IconTapDuringTheClose:
      runner->tapAt(closeAt);
      runner->advance(0.25);  // slid down, the page not yet dropped
      // The shelf still counts as Closing here, so the tap must not bring up a gate.
      tap(icon());
      break;
    case Interference::BackWhileOpen:
      runner->pressBack();
      break;
    case Interference::BackTwice:
      runner->pressBack();
      // The frame between them makes the second Back arrive during the slide, where it must
      // neither restart the close nor reach the menu.
      runner->step();
      runner->pressBack();
      break;
  }
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Closing);
  EXPECT_EQ(gate(), nullptr);
  settle(0.5);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Hidden);
  EXPECT_TRUE(webViews().empty());
  EXPECT_EQ(test_support::find<engine::ImageButton>(engine::Node::kNoTag, shelf()), nullptr);  // no close button left
  // A hidden shelf is parked one full screen height below its resting place, at y = -768 on a
  // screen 768 high.
  EXPECT_EQ(shelf()->position(), engine::Vec2(0, -engine::Director::shared().visibleSize().height));
  EXPECT_FALSE(runner->ended());
  EXPECT_NE(test_support::find<MenuLayer>(), nullptr);

  // Exactly one page after reopening shows that the first was dropped and not kept beside the new
  // one.
  openPanel();
  EXPECT_EQ(webViews().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelCloses,
                         ::testing::Values(CloseCase{"DoubleTapOnClose", Interference::DoubleTapOnClose},
                                           CloseCase{"IconTapDuringTheClose", Interference::IconTapDuringTheClose},
                                           CloseCase{"BackWhileOpen", Interference::BackWhileOpen},
                                           CloseCase{"BackTwice", Interference::BackTwice}),
                         CaseName());

TEST_F(ShelfTest, TheOpenPanelTakesEveryTouchMeantForTheMenuBelow) {
  launchToShelf();
  openPanel();
  const Local language = Settings::getCurrentLocal();
  // Buttons under the panel are still in the scene, so they can be found and their places tapped.
  for (const char* picture : {"menu/main_button_3.png", "menu/button_about.png", "menu/en.png"}) {
    SCOPED_TRACE(picture);
    engine::ImageButton* below = buttonShowing(picture);
    ASSERT_NE(below, nullptr);
    tap(below);
    runner->step();
    // A menu button that got the touch could start a slide to another scene. The language button
    // changes no scene, so the language is compared after the loop.
    EXPECT_EQ(dynamic_cast<engine::SlideInTransition*>(engine::Director::shared().runningScene()), nullptr);
  }
  EXPECT_EQ(Settings::getCurrentLocal(), language);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
}

TEST_F(ShelfTest, ATapOnTheIconDuringTheOpeningSlideChangesNothing) {
  launchToShelf();
  openGate();
  passGate();
  // Makes sure the slide is still under way; otherwise Back and the tap below would test a resting
  // panel.
  ASSERT_EQ(shelf()->state(), AppsShelf::State::Opening);
  runner->pressBack();  // swallowed: Back waits for the panel to rest
  tap(icon());
  settle(0.3);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
  EXPECT_EQ(webViews().size(), 1u);
  EXPECT_FALSE(runner->ended());
}

}  // namespace
