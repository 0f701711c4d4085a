/*
 * Creates an item from its picture and tells its drag state about each new position once the
 * sprite has moved.
 */
#include "games/MoveItemsSprite.h"

MoveItemsSprite* MoveItemsSprite::create(const std::string& file) {
  return engine::makeAutoreleased<MoveItemsSprite>(file);
}

bool MoveItemsSprite::init(const std::string& file) {
  if (!Sprite::initWithPicture(file)) return false;
  inSpriteZoneOne = inSpriteZoneTwo = false;
  return true;
}

void MoveItemsSprite::setPosition(engine::Vec2 position) {
  Sprite::setPosition(position);
  drag.follow(position);
}
