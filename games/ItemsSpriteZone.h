#pragma once
// A container of the move-the-items task (an apple tree, a shelf, an aquarium) with the
// items the child has dropped in it.

#include <string>

#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "games/MoveItemsSprite.h"

class ItemsSpriteZone : public engine::Sprite {
 public:
  static ItemsSpriteZone* create(const std::string& file);
  bool init(const std::string& file);
  using engine::Sprite::init;

  // The items dropped here, in the order they came; they are also children of the game.
  engine::RefVector<MoveItemsSprite> itemsInZone;
};
