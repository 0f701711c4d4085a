// The gap a sign is dragged into: where a sign let go goes, and what OK makes of the sign
// in the gap under each way of dealing with a wrong one, on a small game of its own
// played on the real host.

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/Actions.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/SignCard.h"
#include "games/SignGap.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using engine::Vec2;

// A question mark above two signs, "<" (the right one) and ">". A sign flies onto the gap
// or home in 0.2 s, and OK pulses while a sign lies in the gap.
class GapGame : public AbstractMiniGame {
 public:
  static constexpr const char* kRightSign = "<";

  static GapGame* create(SignGap::WrongSign wrongSign) {
    GapGame* game = new (std::nothrow) GapGame(wrongSign);
    if (game && game->init()) {
      game->autorelease();
      return game;
    }
    delete game;
    return nullptr;
  }

  void playTaskSound() override {}
  const char* getDescriptionResource() override { return nullptr; }
  void onCancelButtonClick(engine::Object*) override {}
  void initGame() override {
    const float W = visibleSize.width, H = visibleSize.height;
    gap.startTask(addCard(SignedCardType::Question, "?", {0.5f * W, 0.7f * H}));
    right = addCard(SignedCardType::Sign, kRightSign, {0.3f * W, 0.3f * H});
    wrong = addCard(SignedCardType::Sign, ">", {0.7f * W, 0.3f * H});
  }
  void onAcceptButtonClick(engine::Object*) override { gap.judge(kRightSign); }

  SignGap::Drop drop(SignCard* sign, bool onGap) {
    const SignGap::Drop where = gap.drop(sign, onGap);
    if (gap.card()) {
      buttonOK_startFlickering();
    } else {
      buttonOK_stopFlickering();
    }
    return where;
  }

  SignGap gap;
  SignCard* right = nullptr;
  SignCard* wrong = nullptr;

 private:
  explicit GapGame(SignGap::WrongSign wrongSign)
      : gap(*this, wrongSign, {[this](SignCard* card) { fly(card, gap.questionMark()->position()); },
                               [this](SignCard* card) { fly(card, card->getFirstPoint()); }}) {}

  SignCard* addCard(SignedCardType type, const char* text, Vec2 place) {
    SignCard* card = SignCard::create(type, text);
    card->setAnchor({0.5f, 0.5f});
    addChildToLayer(card, place, {0.2f * visibleSize.width, 0.2f * visibleSize.height});
    card->setFirstPoint(place);
    return card;
  }
  static void fly(SignCard* card, Vec2 where) {
    card->stopAllActions();
    card->runAction(engine::MoveTo::create(0.2f, where));
  }
};

class SignGapTest : public test_support::MiniGameTest {
 protected:
  GapGame* start(SignGap::WrongSign wrongSign) {
    return dynamic_cast<GapGame*>(play([wrongSign] { return GapGame::create(wrongSign); }));
  }
};

enum class Sign { None, Right, Wrong };
enum class Ends { InGap, Home };

SignCard* cardOf(GapGame* game, Sign sign) {
  return sign == Sign::Right ? game->right : sign == Sign::Wrong ? game->wrong : nullptr;
}

// What OK does with the gap.
struct JudgeCase {
  const char* name;
  SignGap::WrongSign wrongSign;
  Sign inGap;
  bool landed;  // the sign has come to rest on the gap before OK
  bool praised;
  bool toldOff;  // a wrong-answer phrase is heard
  Ends ends;     // where the sign is once every move is over
  bool okPulses;
};

constexpr SignGap::WrongSign kStays = SignGap::WrongSign::Stays;
constexpr SignGap::WrongSign kGoesHome = SignGap::WrongSign::GoesHome;

const JudgeCase kJudgeCases[] = {
    {"StaysRightLanded", kStays, Sign::Right, true, true, false, Ends::InGap, true},
    {"StaysRightFlying", kStays, Sign::Right, false, true, false, Ends::InGap, true},
    {"StaysWrongLanded", kStays, Sign::Wrong, true, false, true, Ends::InGap, false},
    {"StaysWrongFlyingIsNotToldOff", kStays, Sign::Wrong, false, false, false, Ends::InGap, false},
    {"GoesHomeRightLanded", kGoesHome, Sign::Right, true, true, false, Ends::InGap, true},
    {"GoesHomeRightFlyingWaits", kGoesHome, Sign::Right, false, false, false, Ends::InGap, true},
    {"GoesHomeWrongLanded", kGoesHome, Sign::Wrong, true, false, true, Ends::Home, false},
    {"GoesHomeWrongFlyingWaits", kGoesHome, Sign::Wrong, false, false, false, Ends::InGap, true},
};

class SignGapJudgeTest : public SignGapTest, public testing::WithParamInterface<JudgeCase> {};

TEST_P(SignGapJudgeTest, OKDealsWithTheSignInTheGapAsTheGameSays) {
  const JudgeCase& c = GetParam();
  GapGame* game = start(c.wrongSign);
  ASSERT_NE(game, nullptr);
  SignCard* sign = cardOf(game, c.inGap);
  game->drop(sign, true);
  if (c.landed) settle(0.3);
  engine::Audio::clearRecordedEvents();
  game->onAcceptButtonClick(nullptr);
  runner->step();

  EXPECT_EQ(heard("phrases/correct/"), c.praised);
  EXPECT_EQ(rightAnswers, c.praised ? 1 : 0);
  EXPECT_EQ(heard("phrases/wrong/"), c.toldOff);
  EXPECT_EQ(okPulses(game), c.okPulses);
  EXPECT_EQ(game->gap.card(), c.ends == Ends::InGap ? sign : nullptr);
  EXPECT_EQ(game->gap.questionMark()->runningActionCount(), 0) << "a full gap does not pulse";
  if (c.praised) return;  // the host takes the next task and this game leaves with its cards
  settle(0.3);
  EXPECT_EQ(sign->position(), c.ends == Ends::InGap ? game->gap.questionMark()->position() : sign->getFirstPoint());
}

INSTANTIATE_TEST_SUITE_P(SignGap, SignGapJudgeTest, testing::ValuesIn(kJudgeCases), CaseName());

TEST_F(SignGapTest, OKOnAnEmptyGapPulsesTheQuestionMarkAndSaysNothing) {
  for (SignGap::WrongSign wrongSign : {kStays, kGoesHome}) {
    SCOPED_TRACE(wrongSign == kStays ? "stays" : "goes home");
    GapGame* game = start(wrongSign);
    ASSERT_NE(game, nullptr);
    game->onAcceptButtonClick(nullptr);
    EXPECT_GT(game->gap.questionMark()->runningActionCount(), 0);
    EXPECT_FALSE(heardAnyPlay());
    EXPECT_EQ(rightAnswers, 0);
  }
}

// Where a sign let go goes, after an earlier drop or none.
struct DropCase {
  const char* name;
  Sign before;  // dropped on the gap first, if any
  Sign sign;
  bool onGap;
  SignGap::Drop drop;
  Sign inGap;   // once both drops are done
};

const DropCase kDropCases[] = {
    {"BesideTheEmptyGap", Sign::None, Sign::Wrong, false, SignGap::Drop::Elsewhere, Sign::None},
    {"BesideAFullGap", Sign::Right, Sign::Wrong, false, SignGap::Drop::Elsewhere, Sign::Right},
    {"OntoTheEmptyGap", Sign::None, Sign::Right, true, SignGap::Drop::IntoGap, Sign::Right},
    {"OntoAnotherSignSendsItHome", Sign::Wrong, Sign::Right, true, SignGap::Drop::IntoGap, Sign::Right},
    {"BackOntoTheGap", Sign::Right, Sign::Right, true, SignGap::Drop::BackIntoGap, Sign::Right},
    {"OffTheGap", Sign::Right, Sign::Right, false, SignGap::Drop::OutOfGap, Sign::None},
};

class SignGapDropTest : public SignGapTest, public testing::WithParamInterface<DropCase> {};

TEST_P(SignGapDropTest, ASignLetGoGoesOntoTheGapOrHome) {
  const DropCase& c = GetParam();
  GapGame* game = start(kStays);
  ASSERT_NE(game, nullptr);
  if (c.before != Sign::None) game->drop(cardOf(game, c.before), true);
  EXPECT_EQ(game->drop(cardOf(game, c.sign), c.onGap), c.drop);
  EXPECT_EQ(game->gap.card(), cardOf(game, c.inGap));
  settle(0.3);
  for (Sign sign : {Sign::Right, Sign::Wrong}) {
    SignCard* card = cardOf(game, sign);
    const bool inGap = sign == c.inGap;
    EXPECT_EQ(card->position(), inGap ? game->gap.questionMark()->position() : card->getFirstPoint())
        << card->getText() << (inGap ? " in the gap" : " at home");
  }
}

INSTANTIATE_TEST_SUITE_P(SignGap, SignGapDropTest, testing::ValuesIn(kDropCases), CaseName());

}  // namespace
