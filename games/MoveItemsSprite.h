#pragma once
// One loose item of the move-the-items task (an apple, a cake, a fish) that the child
// drags into a container. It remembers its starting place, so a wrong answer can send it
// home, and which container it was last dropped in.

#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "games/DragState.h"

class MoveItemsSprite : public engine::Sprite {
 public:
  static MoveItemsSprite* create(const std::string& file);
  bool init(const std::string& file);
  using engine::Sprite::init;

  engine::Vec2 getFirstItemCoordinate() const { return drag.home; }  // the starting place
  void setFirstItemCoordinate(engine::Vec2 point) { drag.home = point; }
  bool getInSpriteZoneOne() const { return inSpriteZoneOne; }
  void setInSpriteZoneOne(bool inZone) { inSpriteZoneOne = inZone; }
  bool getInSpriteZoneTwo() const { return inSpriteZoneTwo; }
  void setInSpriteZoneTwo(bool inZone) { inSpriteZoneTwo = inZone; }

  // Keeps the drag state on the item: one placed anywhere (also by a move action) is
  // picked up from where it now is.
  void setPosition(engine::Vec2 position) override;
  // A drag step: the item's centre to target, the finger at finger.
  void dragTo(engine::Vec2 target, engine::Vec2 finger) { drag.step(*this, target, finger); }
  // Half the item's width on its parent, scale included: how near an edge it may go.
  float radius() const { return dragRadius(*this); }
  bool isPlaced() const { return inSpriteZoneOne || inSpriteZoneTwo; }

 private:
  DragState drag;
  bool inSpriteZoneOne = false;  // last dropped in the left container
  bool inSpriteZoneTwo = false;  // ... in the right one
};
