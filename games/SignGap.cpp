/*
 * Tracks which sign occupies the gap and turns drops and OK presses into card moves, speech and
 * the end of the game. startTask must run before judge, because an empty gap pulses the question
 * mark stored there. drop updates the occupant whose text judge compares with the right sign.
 */
#include "games/SignGap.h"

#include <utility>

#include "core/Utils.h"
#include "engine/NotificationCenter.h"
#include "games/AbstractMiniGame.h"
#include "games/CardActions.h"
#include "games/SignCard.h"

SignGap::SignGap(AbstractMiniGame& owner, WrongSign policy, Moves cardMoves)
    : game(owner), wrongSign(policy), moves(std::move(cardMoves)) {}

void SignGap::startTask(SignCard* questionMark) {
  mark = questionMark;
  inGap = nullptr;
}

SignGap::Drop SignGap::drop(SignCard* sign, bool onGap) {
  const bool wasInGap = sign == inGap;
  if (onGap) {
    moves.intoGap(sign);
    // A sign dropped again on its own gap must not be sent home as if another had displaced it.
    if (inGap && !wasInGap) moves.home(inGap);
    inGap = sign;
    return wasInGap ? Drop::BackIntoGap : Drop::IntoGap;
  }
  moves.home(sign);
  if (!wasInGap) return Drop::Elsewhere;
  inGap = nullptr;
  return Drop::OutOfGap;
}

void SignGap::judge(const std::string& rightSign) {
  if (!inGap) {
    // A pulse still running is left to finish, so repeated presses do not stack.
    if (mark->runningActionCount() == 0) mark->runAction(CardActions::pulseThreeTimes());
    return;
  }
  const bool landed = inGap->runningActionCount() == 0;
  if (!landed && wrongSign == WrongSign::GoesHome) return;
  if (inGap->getText() == rightSign) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(AbstractMiniGame::kGameCompletedWithRightAnswer, &game);
    return;
  }
  switch (wrongSign) {
    case WrongSign::Stays:
      if (landed) Utils::playRandomWrongPhrase();
      game.buttonOK_stopFlickering();
      break;
    case WrongSign::GoesHome:
      moves.home(inGap);
      inGap = nullptr;
      game.buttonOK_stopFlickering();
      Utils::playRandomWrongPhrase();
      break;
  }
}
