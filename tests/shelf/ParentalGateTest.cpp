// The grown-ups' gate: a product in words that a first-grader cannot work out, typed on
// the pad or the keyboard, and a lock after three wrong answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ParentalGate.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/shelf/ShelfTest.h"
#include "tests/support/CaseName.h"

namespace {

using shelf_test::ShelfTest;

struct LookCase {
  const char* name;
  int width, height;
  bool russian;
};

class GateLooks : public ShelfTest, public ::testing::WithParamInterface<LookCase> {};

// Every gate asks a product of two numbers from three to nine in words, with no digit a
// child could copy, and every line and key lies inside the card.
TEST_P(GateLooks, AsAProductInWordsInsideTheCard) {
  launchToShelf(GetParam().width, GetParam().height);
  if (GetParam().russian) switchLanguage();
  for (int gateNumber = 0; gateNumber < 12; ++gateNumber) {
    SCOPED_TRACE(gateNumber);
    openGate();
    const std::vector<int> factors = askedFactors();
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_EQ(factors[0], gate()->firstFactor());
    EXPECT_EQ(factors[1], gate()->secondFactor());
    for (int factor : factors) {
      EXPECT_GE(factor, 3);
      EXPECT_LE(factor, 9);
    }
    engine::Sprite* card = test_support::findAll<engine::Sprite>(
        [](engine::Sprite* s) { return s->picturePath() == "appsShelf/gate_panel.png"; }, gate()).front();
    const engine::Vec2 low = card->convertToWorld(engine::Vec2(0, 0));
    const engine::Vec2 high = card->convertToWorld(engine::Vec2(card->contentSize().width, card->contentSize().height));
    auto inside = [&](engine::Node* node) {
      const engine::Vec2 a = node->convertToWorld(engine::Vec2(0, 0));
      const engine::Vec2 b = node->convertToWorld(engine::Vec2(node->contentSize().width, node->contentSize().height));
      return a.x >= low.x && a.y >= low.y && b.x <= high.x && b.y <= high.y;
    };
    for (engine::Label* label : test_support::findAll<engine::Label>(nullptr, gate())) {
      SCOPED_TRACE(label->text());
      EXPECT_EQ(label->missingGlyphCount(), 0);
      EXPECT_TRUE(inside(label));
      if (label->fontPath() == "font/common_48_red/font.fnt") {
        EXPECT_EQ(label->text().find_first_of("0123456789"), std::string::npos);
      }
    }
    for (int tag = ParentalGate::kKeyTagBase; tag <= ParentalGate::kEnterKeyTag; ++tag) {
      engine::ImageButton* key = test_support::find<engine::ImageButton>(tag, gate());
      ASSERT_NE(key, nullptr) << tag;
      EXPECT_TRUE(inside(key)) << tag;
    }
    runner->pressBack();
    runner->step();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GateLooks,
                         ::testing::Values(LookCase{"Small", 800, 480, false}, LookCase{"SmallRussian", 800, 480, true},
                                           LookCase{"Medium", 1280, 768, false}, LookCase{"MediumRussian", 1280, 768, true},
                                           LookCase{"WideRussian", 1800, 768, true}),
                         CaseName());

enum class Typing { Pad, PadWithASlipErased, Keyboard, KeyboardWithASlipErased };

struct TypingCase {
  const char* name;
  Typing typing;
};

class GrownUpTypes : public ShelfTest, public ::testing::WithParamInterface<TypingCase> {};

// On the pad or at a keyboard: the digit keys answer like the pad's, Backspace takes the
// last digit back, Enter gives the answer.
TEST_P(GrownUpTypes, TheAnswerAndThePanelOpens) {
  launchToShelf();
  openGate();
  const std::string right = rightAnswer();
  ASSERT_EQ(right.size(), 2u);
  const int slip = right[0] == '9' ? 1 : 9;
  auto press = [&](engine::Key key) {
    runner->pressKey(key);
    runner->step();
  };
  switch (GetParam().typing) {
    case Typing::Pad:
      typeOnPad(right);
      break;
    case Typing::PadWithASlipErased:
      typeOnPad(std::to_string(slip));
      tap(eraseKey());
      typeOnPad(right);
      break;
    case Typing::Keyboard:
      for (char c : right) press(engine::keyOfDigit(c - '0'));
      break;
    case Typing::KeyboardWithASlipErased:
      press(engine::keyOfDigit(right[0] - '0'));
      press(engine::keyOfDigit(slip));
      press(engine::Key::Backspace);
      press(engine::keyOfDigit(right[1] - '0'));
      break;
  }
  ASSERT_NE(gate(), nullptr);
  EXPECT_EQ(gate()->typed(), right);
  if (GetParam().typing == Typing::Keyboard || GetParam().typing == Typing::KeyboardWithASlipErased) {
    press(engine::Key::Enter);
  } else {
    tap(enterKey());
  }
  EXPECT_EQ(gate(), nullptr);
  settle(0.3);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
  EXPECT_EQ(webViews().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, GrownUpTypes,
                         ::testing::Values(TypingCase{"Pad", Typing::Pad}, TypingCase{"PadWithASlipErased", Typing::PadWithASlipErased},
                                           TypingCase{"Keyboard", Typing::Keyboard},
                                           TypingCase{"KeyboardWithASlipErased", Typing::KeyboardWithASlipErased}),
                         CaseName());

class GateLock : public ShelfTest {
 protected:
  void answerWrongly() {
    openGate();
    typeOnPad(std::to_string(std::stoi(rightAnswer()) + 1));
    tap(enterKey());
    runner->step();
    ASSERT_EQ(gate(), nullptr);
  }
  void tapIcon() {
    ASSERT_NE(icon(), nullptr);
    tap(icon());
    runner->step();
  }
};

// Three wrong answers lock the icon for a minute, also on a menu built anew meanwhile;
// then it asks again.
TEST_F(GateLock, ThreeWrongAnswersLockTheIconForAMinute) {
  launchToShelf();
  for (int i = 0; i < ParentalGate::kWrongAnswersBeforeLock; ++i) answerWrongly();
  tapIcon();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Hidden);
  EXPECT_LT(icon()->opacity(), 255);

  // The about screen and back: a new menu, a new shelf, the same lock.
  engine::ImageButton* about = buttonShowing("menu/button_about.png");
  ASSERT_NE(about, nullptr);
  tap(about);
  settle(1);
  runner->pressBack();
  settle(1);
  stepUntilDownloaded();
  tapIcon();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_LT(icon()->opacity(), 255);

  runner->advance(ParentalGate::lockedSecondsLeft() + 0.1);
  EXPECT_EQ(icon()->opacity(), 255);
  tapIcon();
  ASSERT_NE(gate(), nullptr);
  passGate();
  settle(0.3);
  EXPECT_EQ(shelf()->state(), AppsShelf::State::Open);
}

// Only wrong answers in a row count: a right one starts the count again, and leaving the
// gate (Back, a tap beside it) is no answer.
TEST_F(GateLock, OnlyWrongAnswersInARowLock) {
  launchToShelf();
  for (int i = 0; i + 1 < ParentalGate::kWrongAnswersBeforeLock; ++i) answerWrongly();
  for (int i = 0; i < 5; ++i) {
    openGate();
    runner->pressBack();
    runner->step();
  }
  openPanel();
  runner->pressBack();
  settle(0.5);
  for (int i = 0; i + 1 < ParentalGate::kWrongAnswersBeforeLock; ++i) answerWrongly();
  EXPECT_FALSE(ParentalGate::isLocked());
  openGate();
  EXPECT_NE(gate(), nullptr);
}

// A new launch is not locked by the last one's failures.
TEST_F(GateLock, ALaunchStartsUnlocked) {
  launchToShelf();
  for (int i = 0; i < ParentalGate::kWrongAnswersBeforeLock; ++i) answerWrongly();
  ASSERT_TRUE(ParentalGate::isLocked());
  launchToShelf();
  EXPECT_FALSE(ParentalGate::isLocked());
  openGate();
}

}  // namespace
