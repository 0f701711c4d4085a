#include "games/MaxOrMinNumberSignCard.h"

#include <utility>

#include "engine/Object.h"

MaxOrMinNumberSignCard* MaxOrMinNumberSignCard::create(SignedCardType type, std::string text) {
  return engine::makeAutoreleasedWith<MaxOrMinNumberSignCard>(&MaxOrMinNumberSignCard::initWithSignedType, type,
                                                               std::move(text));
}

bool MaxOrMinNumberSignCard::initWithSignedType(SignedCardType type, std::string face) {
  if (!initWithType(type, std::move(face))) return false;
  correctAnswer = false;
  return true;
}

engine::Vec2 MaxOrMinNumberSignCard::getTransitionPoint() { return transitionPoint; }
void MaxOrMinNumberSignCard::setTransitionPoint(engine::Vec2 point) { transitionPoint = point; }
engine::Vec2 MaxOrMinNumberSignCard::getFirstPoint() { return firstPoint; }
void MaxOrMinNumberSignCard::setFirstPoint(engine::Vec2 point) { firstPoint = point; }
std::string MaxOrMinNumberSignCard::getSoundName() { return soundName; }
void MaxOrMinNumberSignCard::setSoundName(std::string name) { soundName = std::move(name); }
bool MaxOrMinNumberSignCard::getCorrectAnswer() { return correctAnswer; }
void MaxOrMinNumberSignCard::setCorrectAnswer(bool correct) { correctAnswer = correct; }
MaxOrMinNumberSignCard* MaxOrMinNumberSignCard::getContainSignCard() { return containSignCard; }
void MaxOrMinNumberSignCard::setContainSignCard(MaxOrMinNumberSignCard* card) { containSignCard = card; }

void MaxOrMinNumberSignCard::setPosition(engine::Vec2 position) {
  const bool moved = position != getNextPosition();
  SignCard::setPosition(position);
  if (moved) transitionPoint = position;
}
