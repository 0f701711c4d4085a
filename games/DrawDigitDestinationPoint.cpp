/*
 * Turns a target's grid place into a rectangle by multiplying it by the cell size: grid (2, 3)
 * with cells of 20 x 20 gives a 20 x 20 rectangle at (40, 60).
 */
#include "games/DrawDigitDestinationPoint.h"

DrawDigitDestinationPoint* DrawDigitDestinationPoint::create(float x, float y, float cellWidth, float cellHeight) {
  return engine::makeAutoreleasedWith<DrawDigitDestinationPoint>(&DrawDigitDestinationPoint::initWithStartPoint, x, y,
                                                                 cellWidth, cellHeight);
}

bool DrawDigitDestinationPoint::initWithStartPoint(float x, float y, float cellWidth, float cellHeight) {
  if (!Node::init()) return false;
  createRect(x * cellWidth, y * cellHeight, cellWidth, cellHeight);
  return true;
}

void DrawDigitDestinationPoint::createRect(float x, float y, float width, float height) {
  pointRect = engine::Rect(x, y, width, height);
}
