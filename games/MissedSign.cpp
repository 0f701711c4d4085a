/*
 * Runs the missing-sign task from layout to verdict. initGame fixes the rows and the card size,
 * and startNewGame builds the cards from them, so it cannot come first. A touch takes hold of
 * either an answer card, which can be dragged, or a task card, which only speaks. A dragged card
 * that is let go is handed to gap, whose result decides the sound and the flicker of OK, and which
 * moves cards through the two translate methods.
 */
#include "games/MissedSign.h"

#include <cstdlib>

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/Random.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "games/TaskDraw.h"

namespace {

// Where cards overlap, the one earliest in the list wins, whatever its z-order. Null means no
// card's box holds the point.
SignCard* firstCardAt(const engine::RefVector<SignCard>& cards, engine::Vec2 point) {
  for (SignCard* card : cards)
    if (card->boundingBox().contains(point)) return card;
  return nullptr;
}

}  // namespace

MissedSign* MissedSign::create() { return engine::makeAutoreleased<MissedSign>(); }

void MissedSign::playTaskSound() { Utils::playSound("games/gm_tsk_missed_sign.mp3"); }

const char* MissedSign::getDescriptionResource() { return "WHAT_SIGN_MISSING"; }

engine::Vec2 MissedSign::praiseWorldPosition() const { return praisePositionOf(gap.questionMark()); }

// Only announces the cancel; closing the game is left to whoever listens.
void MissedSign::onCancelButtonClick(engine::Object*) {
  engine::NotificationCenter::shared().post(kGameCanceled, this);
}

void MissedSign::initGame() {
  const float Lw = layerSize.width, Lh = layerSize.height;

  fieldRow.left = Lw * 0.1f;
  fieldRow.top = Lh * 0.9f;
  fieldRow.right = Lw * 0.9f;
  fieldRow.bottom = Lh * 0.1f;
  // The shares of A add up to one. With a layer 1000 high, A is 800: the task row takes 264, the
  // empty band 56 and the answer rows 240 each, ending at the field's bottom, 100.
  const float A = fieldRow.top - fieldRow.bottom;

  taskRow.left = fieldRow.left;
  taskRow.top = fieldRow.top;
  taskRow.right = fieldRow.right;
  taskRow.bottom = taskRow.top - A * 0.33f;

  // A band of 0.07 A below the task stays empty.
  firstAnswerRow.left = fieldRow.left;
  firstAnswerRow.right = fieldRow.right;
  firstAnswerRow.top = taskRow.bottom - A * 0.07f;
  firstAnswerRow.bottom = firstAnswerRow.top - A * 0.3f;

  secondAnswerRow.left = fieldRow.left;
  secondAnswerRow.right = fieldRow.right;
  secondAnswerRow.top = firstAnswerRow.bottom;
  secondAnswerRow.bottom = secondAnswerRow.top - A * 0.3f;

  // Needs the edges set above, and the card size below needs its result.
  for (GameRow* row : {&fieldRow, &taskRow, &firstAnswerRow, &secondAnswerRow}) row->calculateSize();

  cardSize = engine::Size(firstAnswerRow.size.width * 0.18f, firstAnswerRow.size.height * 0.9f);
  cardSpacing = cardSize.width * 0.1f;

  startNewGame(TaskDraw::signKind());
}

void MissedSign::startNewGame(MissedSignType type) {
  // Only a restarted task has cards to take away; a new game has none yet.
  if (gap.questionMark()) gap.questionMark()->removeFromParent();
  // The lists are how the old cards are found, so they are emptied only after the cards have left
  // the layer.
  for (SignCard* card : movingCards) card->removeFromParent();
  for (SignCard* card : clickedCards) card->removeFromParent();
  selectedCard = clickedCard = nullptr;
  movingCards.clear();
  clickedCards.clear();
  const TaskDraw::SignTask drawn = TaskDraw::missingSign(type, GrowingNumbers::range(GameKinds::kMissedSign));
  rightSign = drawn.rightSign;
  // The tag stays with its sign through the shuffle below.
  std::vector<CardInfo> answers = {{SignedCardType::Sign, rightSign, kRightAnswerTag}};
  for (const std::string& sign : drawn.otherSigns) answers.emplace_back(SignedCardType::Sign, sign, kOtherAnswerTag);
  const std::vector<int>& n = drawn.numbers;
  const std::vector<CardInfo> task = n.size() == 3 ? createTaskInfo(n[0], n[1], n[2]) : createTaskInfo(n[0], n[1]);

  const int t = static_cast<int>(task.size());
  // With a row 1000 wide, cards are 180 wide and 18 apart: five cards leave a margin of 14 on each
  // side, three cards leave 212.
  rowMargin = (taskRow.size.width - t * cardSize.width - (t - 1) * cardSpacing) * 0.5f;
  SignCard* questionMark = nullptr;
  for (int i = 0; i < t; ++i) {
    const CardInfo& info = task[i];
    SignCard* card;
    if (info.type == SignedCardType::Question) {
      // Kept out of clickedCards, so a tap on the question mark neither presses nor speaks.
      card = SignCard::create();
      questionMark = card;
    } else {
      card = SignCard::create(info.type, info.text);
      clickedCards.pushBack(card);
    }
    card->setTag(info.tag);
    card->setAnchor({0.5f, 0.5f});
    const float x = taskRow.left + rowMargin + cardSize.width * 0.5f + i * (cardSize.width + cardSpacing);
    addChildToLayer(card, {x, taskRow.centerY}, cardSize);
  }
  gap.startTask(questionMark);

  // The right sign was put in first and would otherwise always take the first place.
  Random::shuffleFromFront(answers);
  const int c = static_cast<int>(answers.size());
  // The upper row takes the odd card: five signs split into 3 and 2, three into 2 and 1.
  const int m = (c + 1) / 2;
  addSigns(answers, firstAnswerRow, m, 0);
  addSigns(answers, secondAnswerRow, c - m, m);

  // Read after layout has fitted the card to cardSize. All cards share that size, so one pair of
  // scales serves them all. Both kinds of task contain a question mark, so the pointer is set.
  normalScale = questionMark->scale();
  pressedScale = normalScale * 0.875f;
}

void MissedSign::addSigns(const std::vector<CardInfo>& list, GameRow row, int count, int first) {
  // Width of one cell: a row of 1000 with margin 14, spacing 18 and three cards gives 312.
  const float w = (row.size.width - (count - 1) * cardSpacing - 2 * rowMargin) / count;
  for (int i = 0; i < count; ++i) {
    const CardInfo& info = list[first + i];
    SignCard* card = SignCard::create(info.type, info.text);
    card->setAnchor({0.5f, 0.5f});
    card->setTag(info.tag);
    movingCards.pushBack(card);

    GameRow cell;
    cell.left = row.left + rowMargin + i * (w + cardSpacing);
    cell.right = cell.left + w;
    cell.top = row.top;
    cell.bottom = row.bottom;
    cell.calculateSize();
    // Cards of a row never line up exactly: each sits a whole number of units in.
    const float free = w - cardSize.width;
    // In a cell of 312 a card of 180 leaves 132 free. The shift from the leftmost place is then 0
    // to 131, so the card never leaves its cell or touches its neighbour.
    const long j = static_cast<long>(free);
    const long jitter = Random::below(j);
    addChildToLayer(card, {cell.centerX - free * 0.5f + jitter, cell.centerY}, cardSize);
  }
}

// List order is the order on screen, left to right. The Question entry is required, as
// startNewGame takes the gap's card from it.
std::vector<CardInfo> MissedSign::createTaskInfo(int a, int b, int c) {
  return {{SignedCardType::Number, vela::to_string(a), kTaskCardTag},
          {SignedCardType::Question, "?", kGapTag},
          {SignedCardType::Number, vela::to_string(b), kTaskCardTag},
          {SignedCardType::Sign, "=", kTaskCardTag},
          {SignedCardType::Number, vela::to_string(c), kTaskCardTag}};
}

std::vector<CardInfo> MissedSign::createTaskInfo(int a, int b) {
  return {{SignedCardType::Number, vela::to_string(a), kTaskCardTag},
          {SignedCardType::Question, "?", kGapTag},
          {SignedCardType::Number, vela::to_string(b), kTaskCardTag}};
}

std::vector<std::string> MissedSign::getAllSigns() { return {"<", ">", "+", "-", "="}; }

SignCard* MissedSign::getMovingCard(const engine::Touch&, engine::Vec2 point) {
  return firstCardAt(movingCards, point);
}

SignCard* MissedSign::getClickedCard(const engine::Touch&, engine::Vec2 point) {
  return firstCardAt(clickedCards, point);
}

// Both cards are anchored at their centres, so the sign ends exactly over the question mark.
void MissedSign::translateCardToRightPlace(SignCard* card) {
  card->setZOrder(1);
  card->runAction(engine::MoveTo::create(0.25f, gap.questionMark()->position()));
}

// Returns to the place stored when the card was last picked up outside the gap.
void MissedSign::translateCardBack(SignCard* card) {
  card->runAction(engine::MoveTo::create(0.25f, card->getLastPosition()));
  card->setZOrder(0);
}

std::string MissedSign::getSoundNameFromSign(const std::string& text) {
  if (text == "<") return "signs/less.mp3";
  if (text == ">") return "signs/more.mp3";
  if (text == "=") return "signs/equal.mp3";
  if (text == "+") return "signs/plus.mp3";
  if (text == "-") return "signs/minus.mp3";
  return "";
}

// The text goes in unchanged: "12" gives numbers/number_12.mp3.
std::string MissedSign::getSoundNameFromNumber(const std::string& text) {
  return "numbers/number_" + text + ".mp3";
}

void MissedSign::playCardSound(const std::string& name) {
  if (!name.empty()) Utils::playSound(name);
}

// The target scale is absolute, so pressing a card again on each move does not shrink it further.
void MissedSign::pressCard(SignCard* card) { card->runAction(engine::ScaleTo::create(0.2f, pressedScale)); }

void MissedSign::releaseCard(SignCard* card) { card->runAction(engine::ScaleTo::create(0.2f, normalScale)); }

bool MissedSign::onTouchBegan(const engine::Touch& touch) {
  if (!isInsideGame(touch)) return true;
  isTap = true;
  const engine::Vec2 p = convertToLocal(touch.location);
  // Answer cards are tried first, so a sign lying in the task row is picked up before any task
  // card beneath it.
  SignCard* card = getMovingCard(touch, p);
  if (card) {
    // Still flying or still changing its scale: not to be picked up yet.
    if (card->runningActionCount() > 0) return true;
    card->setTransitionPoint(p);
    // A card in the gap keeps its earlier place; storing the gap's position would leave it no way
    // home.
    if (card != gap.card()) card->setLastPosition(card->position());
    card->setZOrder(5);
    selectedCard = card;
  } else {
    card = getClickedCard(touch, p);
    if (!card) return true;
    clickedCard = card;
  }
  pressCard(card);
  return true;
}

void MissedSign::onTouchMoved(const engine::Touch& touch) {
  if (!isInsideGame(touch)) return;
  const engine::Vec2 p = convertToLocal(touch.location);
  if (selectedCard) {
    isTap = false;
    selectedCard->moveByDragStep(p, visibleSize);
  } else if (clickedCard) {
    // Sliding onto another task card makes that one the card that will speak.
    if (SignCard* under = getClickedCard(touch, p)) {
      clickedCard = under;
      pressCard(under);
      isTap = true;
    } else {
      // clickedCard is kept, so a finger that comes back onto a task card counts as a tap again.
      releaseCard(clickedCard);
      isTap = false;
    }
  }
}

// Unlike the other two handlers this one does not ask whether the touch is inside the game, so a
// card let go on the margin is still dropped.
void MissedSign::onTouchEnded(const engine::Touch& touch) {
  const engine::Vec2 p = convertToLocal(touch.location);
  if (selectedCard) {
    releaseCard(selectedCard);
    if (isTap) {
      playCardSound(getSoundNameFromSign(selectedCard->getText()));
    } else {
      selectedCard->setTransitionPoint(p);
      dropSelectedCard();
    }
    selectedCard = nullptr;
  } else if (clickedCard) {
    // Without a tap the finger had left the cards, and onTouchMoved has already released this one.
    if (isTap) {
      releaseCard(clickedCard);
      playCardSound(clickedCard->getSignedCardType() == SignedCardType::Sign
                        ? getSoundNameFromSign(clickedCard->getText())
                        : getSoundNameFromNumber(clickedCard->getText()));
    }
    clickedCard = nullptr;
  }
}

void MissedSign::onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

void MissedSign::dropSelectedCard() {
  // The card's centre decides, not the finger. The empty band under the task row counts as high
  // too: in a layer 1000 high, everything from 580 up.
  const bool high = selectedCard->position().y >= firstAnswerRow.top;
  switch (gap.drop(selectedCard, high)) {
    case SignGap::Drop::Elsewhere:
      break;
    case SignGap::Drop::IntoGap:
      // A sign that lands on the question mark says its name, as in comparing numbers.
      playCardSound(getSoundNameFromSign(selectedCard->getText()));
      buttonOK_startFlickering();
      break;
    // The gap was filled before and still is, so the flicker of OK stays as it was.
    case SignGap::Drop::BackIntoGap:
      playCardSound(getSoundNameFromSign(selectedCard->getText()));
      break;
    case SignGap::Drop::OutOfGap:
      buttonOK_stopFlickering();
      break;
  }
}

void MissedSign::onAcceptButtonClick(engine::Object*) { gap.judge(rightSign); }
