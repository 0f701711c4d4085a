/*
 * Lays out two number cards with a question mark between them and three sign cards below, then
 * lets one finger at a time drag a sign. A touch picks the sign up, moves drag it, and the end of
 * the touch hands it to the gap, which decides whether it stays or goes home and moves it through
 * the two callbacks given to it in the class. selectedCard is set only while a sign is held, and
 * the handlers use it to tell whether a drag is under way. The OK button flickers according to
 * whether the gap holds a sign, and pressing it passes the expected sign to the gap for judging.
 */
#include "games/MaxOrMinNumber.h"

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "games/CardActions.h"
#include "games/TaskDraw.h"

namespace {

constexpr int kRestingZ = 0;
constexpr int kHeldZ = 5;  // above every other card, also while it lies on the question mark

}  // namespace

MaxOrMinNumber* MaxOrMinNumber::create() { return engine::makeAutoreleased<MaxOrMinNumber>(); }

void MaxOrMinNumber::playTaskSound() { Utils::playSound("games/sravni_cifri.mp3"); }

const char* MaxOrMinNumber::getDescriptionResource() { return "COMPARE_NUMBERS"; }

engine::Vec2 MaxOrMinNumber::praiseWorldPosition() const { return praisePositionOf(gap.questionMark()); }

void MaxOrMinNumber::onCancelButtonClick(engine::Object*) {}

std::string MaxOrMinNumber::getSoundNameFromNumber(const std::string& text) { return "signs/" + text + ".mp3"; }

void MaxOrMinNumber::initGame() {
  const float Vw = visibleSize.width, Vh = visibleSize.height;
  const TaskDraw::ComparePair pair = TaskDraw::compareNumbers(GrowingNumbers::range(GameKinds::kCompareNumbers));

  // The gap gets its question mark first: drops are tested against that card's box and the praise
  // is placed by it.
  gap.startTask(addCard(SignedCardType::Sign, "?", {Vw * 0.5f, Vh * 0.7f}));
  leftNumberCard = addCard(SignedCardType::Number, vela::to_string(pair.left), {Vw * 0.2f, Vh * 0.7f});
  rightNumberCard = addCard(SignedCardType::Number, vela::to_string(pair.right), {Vw * 0.8f, Vh * 0.7f});
  // A number's sound name is its own text, so a card showing 7 plays numbers/number_7.mp3.
  leftNumberCard->setSoundName(leftNumberCard->getText());
  rightNumberCard->setSoundName(rightNumberCard->getText());

  const struct {
    const char* sign;
    const char* sound;
    float x;
  } signs[] = {{"<", "less", 0.2f}, {">", "more", 0.5f}, {"=", "equal", 0.8f}};
  for (const auto& sign : signs) {
    MaxOrMinNumberSignCard* card = addCard(SignedCardType::Sign, sign.sign, {Vw * sign.x, Vh * 0.3f});
    card->setSoundName(sign.sound);
    card->setZOrder(kRestingZ);
    // Taken once addCard has placed the card, because sendHome later flies it back to this point.
    card->setFirstPoint(card->position());
    signCards.push_back(card);
  }
  rightSign = pair.rightSign;
}

MaxOrMinNumberSignCard* MaxOrMinNumber::addCard(SignedCardType type, const std::string& text, engine::Vec2 position) {
  MaxOrMinNumberSignCard* card = MaxOrMinNumberSignCard::create(type, text);
  card->setAnchor({0.5f, 0.5f});
  addChildToLayer(card, position, {visibleSize.width * 0.3f, visibleSize.height * 0.3f});
  return card;
}

MaxOrMinNumberSignCard* MaxOrMinNumber::setSelectedCard(engine::Vec2 point) {
  // Cleared first, so a touch that hits no sign leaves nothing held.
  selectedCard = nullptr;
  for (MaxOrMinNumberSignCard* card : signCards)
    if (card->boundingBox().contains(point)) selectedCard = card;
  return selectedCard;
}

MaxOrMinNumberSignCard* MaxOrMinNumber::setSelectedNumberCard(engine::Vec2 point) {
  if (rightNumberCard->boundingBox().contains(point)) return rightNumberCard;
  if (leftNumberCard->boundingBox().contains(point)) return leftNumberCard;
  return nullptr;
}

void MaxOrMinNumber::moveTo(SignCard* card, engine::Vec2 where, float seconds) {
  // One move at a time: a card caught in flight must not be pulled two ways.
  card->stopAllActions();
  card->runAction(engine::MoveTo::create(seconds, where));
}

void MaxOrMinNumber::sendHome(SignCard* card) {
  // The card drops to the resting depth at once, while it is still flying, so a sign picked up
  // meanwhile passes above it.
  moveTo(card, card->getFirstPoint(), 0.2f);
  card->setZOrder(kRestingZ);
}

bool MaxOrMinNumber::onTouchBegan(const engine::Touch& touch) {
  if (selectedCard) return false;  // one finger holds a sign; another cannot take one
  // The touch is still accepted, but with no sign held its later moves and its end do nothing.
  if (!isInsideGame(touch)) return true;
  const engine::Vec2 p = convertToLocal(touch.location);
  setSelectedCard(p);
  MaxOrMinNumberSignCard* number = setSelectedNumberCard(p);
  if (selectedCard) {
    moveTo(selectedCard, p, 0.1f);  // its centre comes under the finger
    selectedCard->setZOrder(kHeldZ);
  }
  // A number that is still pulsing ignores further taps, so its sound and pulse are not started
  // again on top of themselves.
  if (number && number->runningActionCount() == 0) {
    Utils::playSound("numbers/number_" + number->getSoundName() + ".mp3");
    number->runAction(CardActions::pulseThreeTimes());
  }
  return true;
}

void MaxOrMinNumber::onTouchMoved(const engine::Touch& touch) {
  // While the finger is outside the game the held sign gets no new steps; it follows again when
  // the finger returns.
  if (!selectedCard || !isInsideGame(touch)) return;
  selectedCard->moveByDragStep(convertToLocal(touch.location), visibleSize);
}

void MaxOrMinNumber::onTouchEnded(const engine::Touch& touch) {
  if (!selectedCard) return;
  // The finger's last point decides, not the card's box, so a sign that merely overlaps the
  // question mark does not count as dropped on it.
  const bool onGap = gap.questionMark()->boundingBox().contains(convertToLocal(touch.location));
  // Onto the question mark, where a sign says its name; the one there before, also one
  // still flying onto it, goes home.
  const SignGap::Drop drop = gap.drop(selectedCard, onGap);
  if (drop == SignGap::Drop::IntoGap || drop == SignGap::Drop::BackIntoGap)
    Utils::playSound(getSoundNameFromNumber(selectedCard->getSoundName()));
  // Asked after the drop, so it reflects the new state: dragging the only sign off the question
  // mark stops the flicker.
  if (gap.card()) {
    buttonOK_startFlickering();
  } else {
    buttonOK_stopFlickering();
  }
  // Until this is cleared onTouchBegan turns every new touch away, so a cancelled touch has to
  // come through here as well.
  selectedCard = nullptr;
}

void MaxOrMinNumber::onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

void MaxOrMinNumber::onAcceptButtonClick(engine::Object*) { gap.judge(rightSign); }
