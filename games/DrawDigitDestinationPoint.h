#pragma once
// One hidden target cell of a digit picture: ticked off once a finger passes near it.

#include "engine/Geometry.h"
#include "engine/Node.h"

class DrawDigitDestinationPoint : public engine::Node {
 public:
  // Grid (x, y) of a cell of cellWidth x cellHeight, in the card's local units.
  static DrawDigitDestinationPoint* create(float x, float y, float cellWidth, float cellHeight);
  bool initWithStartPoint(float x, float y, float cellWidth, float cellHeight);
  void createRect(float x, float y, float width, float height);

  bool isCheck() const { return check; }
  void setCheck(bool checked) { check = checked; }
  engine::Rect getPointRect() const { return pointRect; }

 private:
  bool check = false;
  engine::Rect pointRect;  // in the card's local coordinates
};
