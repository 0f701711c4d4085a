/*
 * Builds a picture sprite with an empty item list; init fails when the picture does.
 */
#include "games/ItemsSpriteZone.h"

ItemsSpriteZone* ItemsSpriteZone::create(const std::string& file) {
  return engine::makeAutoreleased<ItemsSpriteZone>(file);
}

bool ItemsSpriteZone::init(const std::string& file) {
  if (!Sprite::initWithPicture(file)) return false;
  itemsInZone.clear();
  return true;
}
