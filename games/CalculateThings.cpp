/*
 * Draws a counting task, shows it and judges the card chosen for it. initGame() takes a number and
 * its card values from TaskDraw, lays out the cards and then the things to count. A tap only moves
 * the selection, held in selectedCard; OK compares that with rightCard. A right answer is posted
 * as a notification, on which the base class refuses further answers, while a wrong one leaves the
 * game open for another try.
 */
#include "games/CalculateThings.h"

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/DozenNode.h"
#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "games/CardActions.h"
#include "games/TaskDraw.h"

namespace {

constexpr float kScaleSeconds = 0.35f;

}  // namespace

CalculateThings* CalculateThings::create() { return engine::makeAutoreleased<CalculateThings>(); }

void CalculateThings::playTaskSound() { Utils::playSound("games/gm_tsk_calculate_things.mp3"); }

const char* CalculateThings::getDescriptionResource() { return "COUNT_OBJECT_AND_SHOW_NUMBER"; }

engine::Vec2 CalculateThings::praiseWorldPosition() const { return praisePositionOf(selectedCard); }

void CalculateThings::onCancelButtonClick(engine::Object*) {
  engine::NotificationCenter::shared().post(kGameCanceled, this);
}

std::string CalculateThings::getSoundNameFromNumber(const std::string& text) {
  return "numbers/number_" + text + ".mp3";
}

void CalculateThings::initGame() {
  const float Lw = layerSize.width, Lh = layerSize.height;
  rightCard = selectedCard = nullptr;
  element = Utils::getRandomElement();
  const TaskDraw::CountTask task = TaskDraw::countThings(GrowingNumbers::range(GameKinds::kCountThings));
  rightNumber = task.things;
  wrongNumbers = task.wrong;
  // One of the drawn cards has to carry rightNumber: rightCard is found here, and its scale is
  // read below.
  for (int number : task.cards) {
    SignCard* card = SignCard::create(SignedCardType::Number, vela::to_string(number));
    card->setAnchor({0.5f, 0.5f});
    if (number == rightNumber) rightCard = card;
    cards.push_back(card);
  }
  // Centres fall at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, and a card is fitted into 0.2 of it,
  // so five fill the row without overlapping.
  for (size_t i = 0; i < cards.size(); ++i)
    addChildToLayer(cards[i], {Lw * (0.1f + 0.2f * i), Lh * 0.35f}, {Lw * 0.2f, Lh * 0.2f});
  addThings();

  // Known only after the cards are fitted. The right card's scale stands for all of them, so the
  // cards are expected to share one size.
  normalScale = rightCard->scale();
  selectedScale = normalScale * 1.25f;
}

void CalculateThings::addThings() {
  const float Lw = layerSize.width, Lh = layerSize.height;
  if (rightNumber == 0) {
    // Nothing to count, and that is something to see: an empty basket, not an empty page.
    engine::Sprite* basket = engine::Sprite::create(kEmptyBasketPicture);
    if (!basket) return;
    basket->setAnchor({0.5f, 0.5f});
    addChildToLayer(basket, {Lw * 0.5f, Lh * 0.7f}, {Lw * 0.4f, Lh * 0.4f});
    return;
  }
  if (rightNumber <= 10) {
    DozenNode* things = DozenNode::create(element, rightNumber);
    things->setAnchor({0.5f, 0.5f});
    addChildToLayer(things, {Lw * 0.5f, Lh * 0.7f}, {Lw * 0.5f, Lh * 0.4f});
    return;
  }
  // A full ten on the left (a block caps its count at ten), the rest on the right.
  DozenNode* ten = DozenNode::create(element, rightNumber);
  // For 13 the left block shows ten and this one 3.
  DozenNode* rest = DozenNode::create(element, rightNumber - 10);
  ten->setAnchor({0.5f, 0.5f});
  rest->setAnchor({0.5f, 0.5f});
  addChildToLayer(ten, {Lw * 0.25f, Lh * 0.7f}, {Lw * 0.4f, Lh * 0.3f});
  addChildToLayer(rest, {Lw * 0.75f, Lh * 0.7f}, {Lw * 0.4f, Lh * 0.3f});
}

// Claims every touch, because the choice is made on release and an unclaimed touch brings no
// onTouchEnded.
bool CalculateThings::onTouchBegan(const engine::Touch&) { return true; }

void CalculateThings::onTouchEnded(const engine::Touch& touch) {
  if (!isInsideGame(touch)) return;
  const engine::Vec2 p = convertToLocal(touch.location);
  for (SignCard* card : cards) {
    if (!card->boundingBox().contains(p)) continue;
    // Also for the card already chosen: a wrong answer stops the pulse, and tapping the same card
    // again restarts it.
    buttonOK_startFlickering();
    Utils::playSound(getSoundNameFromNumber(card->getText()));
    if (card != selectedCard) select(card);
  }
}

void CalculateThings::select(SignCard* card) {
  if (selectedCard) selectedCard->runAction(engine::ScaleTo::create(kScaleSeconds, normalScale));
  card->runAction(engine::ScaleTo::create(kScaleSeconds, selectedScale));
  selectedCard = card;
}

void CalculateThings::wiggle(SignCard* card) { card->runAction(CardActions::wiggle()); }

void CalculateThings::onAcceptButtonClick(engine::Object*) {
  if (!selectedCard) {
    for (SignCard* card : cards)
      if (card->runningActionCount() == 0) wiggle(card);
    return;
  }
  if (selectedCard == rightCard) {
    Utils::playRandomCorrectPhrase();
    engine::NotificationCenter::shared().post(kGameCompletedWithRightAnswer, this);
    return;
  }
  // A card still growing or wiggling is left alone, so repeated presses do not pile up phrases and
  // wiggles; the pulse stops in either case.
  if (selectedCard->runningActionCount() == 0) {
    Utils::playRandomWrongPhrase();
    wiggle(selectedCard);
  }
  buttonOK_stopFlickering();
}
