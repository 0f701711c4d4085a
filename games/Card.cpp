/*
 * Turns a card over and matches it with another by value. The turn runs as a sequence of actions
 * that ends in rotationEnd(), where the first card face up waits in rotatedCard and the second is
 * judged against it. The waiting card, the count of matches and the number of pairs are static, so
 * one pair game can be played at a time, and resetPairState() sets them up for the next.
 */
#include "games/Card.h"

#include <utility>

#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"

Card* Card::rotatedCard = nullptr;
int Card::counter = 0;
int Card::pairsInGame = Card::kPairsInGame;

Card* Card::create(const char* sign, int value) {
  return engine::makeAutoreleasedWith<Card>(&Card::initWithImage, sign, value);
}

// The waiting card is a bare pointer; left set, the next card to turn up would be compared with a
// destroyed one.
Card::~Card() {
  if (rotatedCard == this) rotatedCard = nullptr;
}

bool Card::initWithImage(const char* sign, int cardValue) {
  if (!initWithType(SignedCardType::Back, "")) return false;
  isRotating = false;
  setIsInitialized(true);
  cardSign = sign ? sign : "";
  backCard = engine::RefPtr<SignCard>(SignCard::create(SignedCardType::Back, ""));
  value = cardValue;
  return true;
}

std::string Card::getCardSign() { return cardSign; }
void Card::setCardSign(std::string sign) { cardSign = std::move(sign); }
SignCard* Card::getBackCard() { return backCard.get(); }
void Card::setBackCard(SignCard* card) { backCard = engine::RefPtr<SignCard>(card); }
bool Card::getIsRotating() { return isRotating; }
void Card::setIsRotating(bool rotating) { isRotating = rotating; }
bool Card::getIsInitialized() { return isInitialized; }
void Card::setIsInitialized(bool initialized) { isInitialized = initialized; }
int Card::getValue() { return value; }
void Card::setValue(int cardValue) { value = cardValue; }

std::string Card::getSoundNameFromNumber(const std::string& number) { return "numbers/number_" + number + ".mp3"; }

void Card::resetPairState(int pairs) {
  rotatedCard = nullptr;
  counter = 0;
  pairsInGame = pairs;
}

void Card::swapView() {
  if (getSignedCardType() != SignedCardType::Number) {
    setSignedCardType(SignedCardType::Number, cardSign);
  } else {
    setSignedCardType(SignedCardType::Back, "");
  }
}

void Card::rotate() {
  if (isRotating) return;
  turn(0);
}

void Card::rotateBack() { turn(0.35f); }

void Card::turn(float delaySeconds) {
  isRotating = true;
  stopAllActions();
  const float sx = scaleX(), sy = scaleY();
  std::vector<engine::Action*> steps;
  if (delaySeconds > 0) steps.push_back(engine::Delay::create(delaySeconds));
  steps.push_back(engine::ScaleTo::create(0.2f, 0, sy));
  // The face changes while the card has no width, so the swap is not seen.
  steps.push_back(engine::CallBack::create([this] { swapView(); }));
  steps.push_back(engine::ScaleTo::create(0.2f, sx, sy));
  steps.push_back(engine::CallBack::create([this] { rotationEnd(); }));
  runAction(engine::Sequence::create(steps));
}

void Card::rotationEnd() {
  if (getText() != cardSign) return;  // it turned face down
  if (!rotatedCard) {
    rotatedCard = this;  // waits face up; being busy, it cannot be tapped
    return;
  }
  Card* waiting = rotatedCard;
  // Emptied before judging, so the next card turned up starts a new pair.
  rotatedCard = nullptr;
  if (waiting->getValue() != value) {
    waiting->rotateBack();
    rotateBack();
    // turn() marked both cards busy and the face-down end does not clear that; without these two
    // lines neither could be tapped again.
    isRotating = false;
    waiting->setIsRotating(false);
    return;
  }
  // Stays set after a match, so rotate() ignores both cards from here on.
  isRotating = true;
  waiting->setIsRotating(true);
  const float sx = scaleX(), sy = scaleY();
  for (Card* card : {waiting, this}) {
    card->runAction(engine::Sequence::create(
        {engine::Delay::create(0.35f), engine::ScaleTo::create(0.2f, sx - 0.1f, sy - 0.1f)}));
  }
  Utils::playSound(getSoundNameFromNumber(cardSign));
  // After resetPairState(3) the third match brings the count to 3, which goes back to 0 before the
  // finish is posted.
  if (++counter == pairsInGame) {
    counter = 0;
    engine::NotificationCenter::shared().post(kGameFindPairFinish, this);
  }
}
