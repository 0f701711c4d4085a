#pragma once
// One loose item of the move-the-items task (an apple, a cake, a fish) that the child
// drags into a container. It remembers its starting place, so a wrong answer can send it
// home, and which container it was last dropped in.

#include <string>

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Sprite.h"

class MoveItemsSprite : public engine::Sprite {
 public:
  static MoveItemsSprite* create(const std::string& file);
  bool init(const std::string& file);
  using engine::Sprite::init;

  virtual engine::Vec2 getFirstItemCoordinate();
  virtual void setFirstItemCoordinate(engine::Vec2 point);
  virtual bool getInSpriteZoneOne();
  virtual void setInSpriteZoneOne(bool inZone);
  virtual bool getInSpriteZoneTwo();
  virtual void setInSpriteZoneTwo(bool inZone);
  virtual engine::Vec2 getTransitionPoint();
  virtual void setTransitionPoint(engine::Vec2 point);
  virtual engine::Vec2 getNextPosition();
  virtual void setNextPosition(engine::Vec2 point);
  virtual engine::Vec2 getLastPosition();
  virtual void setLastPosition(engine::Vec2 point);
  virtual const engine::Touch* getTouch();
  virtual void setTouch(const engine::Touch* touch);

  // Keeps the drag state on the item: one placed anywhere (also by a move action) is
  // picked up from where it now is.
  void setPosition(engine::Vec2 position) override;
  // Half the item's width on its parent, scale included: how near an edge it may go.
  float radius() const;
  bool isPlaced() const { return inSpriteZoneOne || inSpriteZoneTwo; }

 private:
  engine::Vec2 firstItemCoordinate;  // the starting place
  bool inSpriteZoneOne = false;      // last dropped in the left container
  bool inSpriteZoneTwo = false;      // ... in the right one
  engine::Vec2 transitionPoint;      // the last touch point of a drag
  engine::Vec2 nextPosition;         // where the drag put the item
  engine::Vec2 lastPosition;
  const engine::Touch* touch = nullptr;  // weak; not used by the game
};
