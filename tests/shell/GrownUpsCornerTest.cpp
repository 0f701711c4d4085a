// The grown-ups' corner on the real game, headless: it opens only through the gate of the
// about screen; a session of count-the-things answered right and wrong shows in its
// figures and, with growing numbers on, moves the level as the table says; the daily
// limit ends a session at the next task and only the gate lifts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DailyLimit.h"
#include "core/DozenNode.h"
#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/LocalizationManager.h"
#include "core/ParentalGate.h"
#include "core/PlayRecord.h"
#include "core/RestingLayer.h"
#include "core/Rotation.h"
#include "core/ScreenTable.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "games/AbstractMiniGame.h"
#include "games/GameMapLayer.h"
#include "games/SignCard.h"
#include "learning/Slider.h"
#include "shell/AboutLayer.h"
#include "shell/CornerKit.h"
#include "shell/GrownUpsCorner.h"
#include "shell/MenuLayer.h"
#include "tests/support/GameTestSupport.h"

namespace {

using test_support::find;
using test_support::findAll;

engine::ImageButton* buttonShowing(const std::string& picture, engine::Node* root = nullptr) {
  for (engine::ImageButton* button : findAll<engine::ImageButton>(nullptr, root))
    if (button->normalImage() && button->normalImage()->picturePath() == picture) return button;
  return nullptr;
}

class GrownUpsCornerTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launchToMenu();
    ASSERT_NE(find<MenuLayer>(), nullptr);
  }

  void openAbout() {
    tap(buttonShowing("menu/button_about.png"));
    settle(0.5);
    ASSERT_NE(find<AboutLayer>(), nullptr);
  }
  void openGate() {
    tap(find(AboutLayer::kGrownUpsButtonTag));
    runner->step();
    ASSERT_NE(find<ParentalGate>(), nullptr);
  }
  // Types the product the gate asks for (or one more, a wrong answer) and the tick.
  void answerGate(bool right) {
    ParentalGate* gate = find<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    const int product = gate->firstFactor() * gate->secondFactor() + (right ? 0 : 1);
    for (char digit : std::to_string(product)) tap(find(ParentalGate::kKeyTagBase + (digit - '0'), gate));
    tap(find(ParentalGate::kEnterKeyTag, gate));
    runner->step();
  }
  void openCorner() {
    openAbout();
    openGate();
    answerGate(true);
    settle(0.5);
    ASSERT_NE(find<GrownUpsCorner>(), nullptr);
  }
  std::string figure(int tag) {
    auto* label = dynamic_cast<engine::Label*>(find(tag, find<GrownUpsCorner>()));
    return label ? label->text() : "(none)";
  }

  void openGames() {
    tap(buttonShowing("menu/main_button_3.png"));
    settle(6.0);  // slid in, dropped, task spoken
    ASSERT_NE(find<GameMapLayer>(), nullptr);
  }
  AbstractMiniGame* game() { return find<GameMapLayer>() ? find<GameMapLayer>()->getCurrentGame() : nullptr; }
  int thingsShown() {
    int things = 0;
    for (DozenNode* block : findAll<DozenNode>(nullptr, game())) things += static_cast<int>(block->children().size());
    return things;
  }
  // Answers the count-the-things task on screen: a wrong card and OK first when asked to,
  // then the right card and OK; waits until the next task has been spoken.
  void answerCount(bool wrongFirst) {
    AbstractMiniGame* task = game();
    ASSERT_NE(task, nullptr);
    const int things = thingsShown();
    lastThings = things;
    SignCard* right = nullptr;
    SignCard* wrong = nullptr;
    for (SignCard* card : findAll<SignCard>(nullptr, task)) (std::stoi(card->getText()) == things ? right : wrong) = card;
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    engine::Node* ok = buttonShowing("games/btn_ok_icon.png", task);
    if (wrongFirst) {
      tap(wrong);
      settle(0.5);
      tap(ok);
      settle(1.2);
    }
    tap(right);
    settle(0.5);
    tap(ok);
    settle(7.0);
  }

  // The next-slide button of the slide on screen.
  engine::Node* nextSlideButton() {
    const float width = engine::Director::shared().visibleSize().width;
    for (engine::Node* button : findAll<engine::ImageButton>(
             [](engine::ImageButton* b) { return b->tag() == Slider::kRightButtonTag && test_support::isShown(b); }))
      if (test_support::worldCentre(button).x > 0 && test_support::worldCentre(button).x < width) return button;
    return nullptr;
  }

  int lastThings = -1;
};

TEST_F(GrownUpsCornerTest, TheCornerIsReachedOnlyThroughTheGate) {
  openAbout();
  openGate();
  answerGate(false);
  settle(0.5);
  EXPECT_EQ(find<ParentalGate>(), nullptr) << "a wrong key ends the gate";
  EXPECT_EQ(find<GrownUpsCorner>(), nullptr);
  EXPECT_NE(find<AboutLayer>(), nullptr);

  openGate();
  runner->pressBack();
  settle(0.5);
  EXPECT_EQ(find<GrownUpsCorner>(), nullptr) << "Back leaves the gate, not into the corner";
  EXPECT_NE(find<AboutLayer>(), nullptr);

  openGate();
  answerGate(true);
  settle(0.5);
  ASSERT_NE(find<GrownUpsCorner>(), nullptr);
  // Nothing in the corner speaks, on any page.
  engine::Audio::clearRecordedEvents();
  for (int page = 0; page < CornerPages::kPageCount; ++page) {
    tap(find(CornerKit::kTab + page));
    runner->step();
    EXPECT_EQ(find<GrownUpsCorner>()->shownPage(), page);
  }
  settle(1.0);
  EXPECT_TRUE(test_support::soundLog().empty());
  runner->pressBack();
  settle(0.5);
  EXPECT_NE(find<MenuLayer>(), nullptr) << "Back goes home";
}

TEST_F(GrownUpsCornerTest, ASessionOfAnswersShowsInTheCornersFigures) {
  for (int kind = 0; kind < GameKinds::kCount; ++kind)
    if (kind != GameKinds::kCountThings) Rotation::setOffered(kind, false);
  openGames();
  const bool wrongFirst[] = {false, true, false, false, true};
  for (bool wrong : wrongFirst) answerCount(wrong);
  runner->pressBack();
  settle(0.5);
  openCorner();
  EXPECT_EQ(figure(CornerKit::kGameFigure + GameKinds::kCountThings), "5 · 60%");
  EXPECT_EQ(figure(CornerKit::kGameFigure + GameKinds::kMissedSign), "0 · 0%");
  EXPECT_EQ(figure(CornerKit::kDayFigure + 0), "5");
  EXPECT_EQ(figure(CornerKit::kDayFigure + 1), "0");
  // Some forty seconds in the games: less than a minute today.
  EXPECT_EQ(figure(CornerKit::kTodayFigure), "Today: 0 min");
  EXPECT_GT(PlayRecord::secondsOnDay(0), 30);

  // The reset asks twice.
  tap(find(CornerKit::kTab + CornerPages::kTime));
  runner->step();
  tap(find(CornerKit::kResetButton, find<GrownUpsCorner>()));
  runner->step();
  EXPECT_EQ(PlayRecord::total(GameKinds::kCountThings).tasks, 5);
  tap(find(CornerKit::kResetButton, find<GrownUpsCorner>()));
  runner->step();
  EXPECT_EQ(PlayRecord::total(GameKinds::kCountThings).tasks, 0);
  tap(find(CornerKit::kTab + CornerPages::kPlayed));
  runner->step();
  EXPECT_EQ(figure(CornerKit::kGameFigure + GameKinds::kCountThings), "0 · 0%");
}

TEST_F(GrownUpsCornerTest, AChildAnsweringSeesTheNumbersRiseAndFallAsTheTableSays) {
  for (int kind = 0; kind < GameKinds::kCount; ++kind)
    if (kind != GameKinds::kCountThings) Rotation::setOffered(kind, false);
  GrowingNumbers::setOn(true);
  openGames();
  // Four right first answers go up a level, two missed go down.
  const struct {
    bool wrongFirst;
    int levelAfter;
  } session[] = {{false, 0}, {false, 0}, {false, 0}, {false, 1}, {false, 1}, {false, 1},
                 {false, 1}, {false, 2}, {true, 2},  {true, 1},  {false, 1}, {true, 1}};
  int level = 0;
  for (const auto& answer : session) {
    answerCount(answer.wrongFirst);
    EXPECT_LE(lastThings, GrowingNumbers::rangeOfLevel(GameKinds::kCountThings, level)) << "at level " << level;
    level = GrowingNumbers::level(GameKinds::kCountThings);
    EXPECT_EQ(level, answer.levelAfter);
  }
  // The corner shows the level the child has reached, and a grown-up may set another.
  runner->pressBack();
  settle(0.5);
  openCorner();
  tap(find(CornerKit::kTab + CornerPages::kNumbers));
  runner->step();
  auto* chosen = dynamic_cast<engine::ImageButton*>(find(CornerKit::kLevelButton + GameKinds::kCountThings * 10 + 1));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->normalImage()->picturePath(), "corner/button_chosen.png");
  tap(find(CornerKit::kLevelButton + GameKinds::kCountThings * 10 + 0));
  runner->step();
  EXPECT_EQ(GrowingNumbers::level(GameKinds::kCountThings), 0);
}

TEST_F(GrownUpsCornerTest, TheDailyLimitEndsASessionAtTheNextTaskAndOnlyTheGateLiftsIt) {
  for (int kind = 0; kind < GameKinds::kCount; ++kind)
    if (kind != GameKinds::kCountThings) Rotation::setOffered(kind, false);
  DailyLimit::setMinutes(10);
  openGames();
  settle(9 * 60);
  answerCount(false);
  EXPECT_NE(game(), nullptr) << "before ten minutes the next task comes";
  EXPECT_EQ(find<RestingLayer>(), nullptr);

  settle(2 * 60);
  engine::Audio::clearRecordedEvents();
  EXPECT_NE(game(), nullptr) << "the task on screen is not cut off";
  answerCount(false);
  ASSERT_NE(find<RestingLayer>(), nullptr) << "the next task boundary rests";
  const std::vector<std::string> heard = test_support::soundLog();
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                          [](const std::string& line) { return line.find("phrases/rest/goodbye.mp3") != std::string::npos; }));

  // Home, and the games again: they rest at once.
  runner->pressBack();
  settle(0.5);
  tap(buttonShowing("menu/main_button_3.png"));
  settle(1.0);
  EXPECT_NE(find<RestingLayer>(), nullptr);

  // A wrong gate keeps the rest; the right one lifts it for the day.
  tap(find(RestingLayer::kGrownUpsButtonTag));
  runner->step();
  answerGate(false);
  settle(0.5);
  EXPECT_NE(find<RestingLayer>(), nullptr);
  tap(find(RestingLayer::kGrownUpsButtonTag));
  runner->step();
  answerGate(true);
  settle(0.5);
  EXPECT_NE(find<MenuLayer>(), nullptr);
  openGames();
  answerCount(false);
  EXPECT_EQ(find<RestingLayer>(), nullptr);
  EXPECT_NE(game(), nullptr);
}

TEST_F(GrownUpsCornerTest, ASectionRestsAtTheFirstSlideRestAfterTheLimitAndCountsItsSlides) {
  DailyLimit::setMinutes(15);
  AbstractGameLayer* section = ScreenTable::create(ScreenTable::kLearnNumbers);
  ASSERT_NE(section, nullptr);
  show(section);
  settle(14 * 60);
  tap(nextSlideButton());
  settle(1.0);
  EXPECT_EQ(find<RestingLayer>(), nullptr) << "fourteen minutes in, the next slide shows";
  settle(2 * 60);
  EXPECT_EQ(find<RestingLayer>(), nullptr) << "a slide on show is not cut off";
  tap(nextSlideButton());
  settle(1.0);
  EXPECT_NE(find<RestingLayer>(), nullptr) << "the slide that comes to rest after the limit rests";
  const int numbers = PlayRecord::sectionOfScreen(ScreenTable::kLearnNumbers);
  EXPECT_EQ(PlayRecord::visits(numbers), 1);
  EXPECT_EQ(PlayRecord::slidesSeen(numbers), 3);
  EXPECT_GE(PlayRecord::secondsOnDay(0), 15 * 60);
}

}  // namespace
