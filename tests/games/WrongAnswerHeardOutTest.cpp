// A wrong answer is encouraged by one phrase: quick further presses of OK while it is
// heard start no second phrase that would cut the first; once it has been heard, a wrong
// answer is encouraged again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/FindPairLayer.h"
#include "games/MissedSign.h"
#include "games/MoveItems.h"
#include "games/SignCard.h"
#include "tests/games/MiniGameTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using test_support::MiniGameTest;

struct WrongCase {
  const char* name;
  std::function<AbstractMiniGame*()> make;
  // Leaves a wrong answer on the game (nothing, for a game whose untouched task is wrong).
  std::function<void(MiniGameTest&, AbstractMiniGame*, engine::HeadlessRunner&)> answerWrongly;
};

class WrongAnswerHeardOut : public MiniGameTest, public ::testing::WithParamInterface<WrongCase> {};

bool signInTheGap(AbstractMiniGame* game) {
  const engine::Vec2 sign = test_support::find<SignCard>(MissedSign::kOtherAnswerTag, game)->position();
  const engine::Vec2 gap = test_support::find<SignCard>(MissedSign::kGapTag, game)->position();
  return std::abs(sign.x - gap.x) < 1 && std::abs(sign.y - gap.y) < 1;
}

void dragOntoTheGap(AbstractMiniGame* game, engine::HeadlessRunner& runner) {
  SignCard* wrong = test_support::find<SignCard>(MissedSign::kOtherAnswerTag, game);
  SignCard* gap = test_support::find<SignCard>(MissedSign::kGapTag, game);
  const engine::Vec2 from = game->convertToWorld(wrong->position()), to = game->convertToWorld(gap->position());
  runner.touchDownAt(from);
  runner.step();
  runner.touchMoveAt((from + to) * 0.5f);
  runner.step();
  runner.touchMoveAt(to);
  runner.step();
  runner.touchUpAt(to);
  runner.advance(0.3);
}

TEST_P(WrongAnswerHeardOut, QuickPressesStartOnePhraseAndALaterPressAnother) {
  AbstractMiniGame* game = play(GetParam().make);
  ASSERT_NE(game, nullptr);
  GetParam().answerWrongly(*this, game, *runner);
  engine::Audio::clearRecordedEvents();

  // OK three times within 0.15 s.
  pressOK(game);
  runner->advance(0.05);
  pressOK(game);
  runner->advance(0.1);
  pressOK(game);
  EXPECT_EQ(timesHeard("phrases/wrong/"), 1);
  EXPECT_EQ(test_support::soundLog().back().rfind("play ", 0), 0u) << "the phrase was cut";
  EXPECT_EQ(host->getCurrentGame(), game);

  // Heard to its end (every phrase is shorter than this), the task is judged again.
  runner->advance(5);
  GetParam().answerWrongly(*this, game, *runner);
  pressOK(game);
  EXPECT_EQ(timesHeard("phrases/wrong/"), 2);
  EXPECT_EQ(rightAnswers, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, WrongAnswerHeardOut,
    ::testing::Values(WrongCase{"FindThePairWithNoPairFound", [] { return FindPairLayer::create(); },
                                [](MiniGameTest&, AbstractMiniGame*, engine::HeadlessRunner&) {}},
                      WrongCase{"MoveTheItemsWithNothingMoved", [] { return MoveItems::create(); },
                                [](MiniGameTest&, AbstractMiniGame*, engine::HeadlessRunner&) {}},
                      WrongCase{"MissingSignWithTheOtherSign", [] { return MissedSign::create(); },
                                [](MiniGameTest&, AbstractMiniGame* game, engine::HeadlessRunner& runner) {
                                  // After a wrong OK the sign stays in the gap; put it there once.
                                  if (!signInTheGap(game)) dragOntoTheGap(game, runner);
                                }}),
    CaseName());

}  // namespace
