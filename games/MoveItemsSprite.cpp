#include "games/MoveItemsSprite.h"

MoveItemsSprite* MoveItemsSprite::create(const std::string& file) {
  return engine::makeAutoreleased<MoveItemsSprite>(file);
}

bool MoveItemsSprite::init(const std::string& file) {
  if (!Sprite::initWithPicture(file)) return false;
  inSpriteZoneOne = inSpriteZoneTwo = false;
  return true;
}

engine::Vec2 MoveItemsSprite::getFirstItemCoordinate() { return firstItemCoordinate; }
void MoveItemsSprite::setFirstItemCoordinate(engine::Vec2 point) { firstItemCoordinate = point; }
bool MoveItemsSprite::getInSpriteZoneOne() { return inSpriteZoneOne; }
void MoveItemsSprite::setInSpriteZoneOne(bool inZone) { inSpriteZoneOne = inZone; }
bool MoveItemsSprite::getInSpriteZoneTwo() { return inSpriteZoneTwo; }
void MoveItemsSprite::setInSpriteZoneTwo(bool inZone) { inSpriteZoneTwo = inZone; }
engine::Vec2 MoveItemsSprite::getTransitionPoint() { return transitionPoint; }
void MoveItemsSprite::setTransitionPoint(engine::Vec2 point) { transitionPoint = point; }
engine::Vec2 MoveItemsSprite::getNextPosition() { return nextPosition; }
void MoveItemsSprite::setNextPosition(engine::Vec2 point) { nextPosition = point; }
engine::Vec2 MoveItemsSprite::getLastPosition() { return lastPosition; }
void MoveItemsSprite::setLastPosition(engine::Vec2 point) { lastPosition = point; }
const engine::Touch* MoveItemsSprite::getTouch() { return touch; }
void MoveItemsSprite::setTouch(const engine::Touch* holding) { touch = holding; }

void MoveItemsSprite::setPosition(engine::Vec2 position) {
  Sprite::setPosition(position);
  if (position.x != nextPosition.x || position.y != nextPosition.y) {
    nextPosition = position;
    transitionPoint = position;
  }
}

float MoveItemsSprite::radius() const { return boundingBox().size.width * 0.5f; }
