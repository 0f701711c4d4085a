/*
 * Tells a drag's own moves from outside ones, and bounds where a drag may go.
 */
#include "games/DragState.h"

#include <algorithm>

#include "engine/Node.h"

void DragState::follow(engine::Vec2 position) {
  if (position == placedAt) return;
  placedAt = position;
  fingerPoint = position;
}

void DragState::step(engine::Node& node, engine::Vec2 target, engine::Vec2 finger) {
  placedAt = target;
  node.setPosition(target);
  fingerPoint = finger;
}

float dragRadius(const engine::Node& node) { return node.boundingBox().size.width * 0.5f; }

engine::Vec2 keptInside(engine::Vec2 target, float radius, engine::Size area) {
  // With radius 20 in a width of 100, x = 5 becomes 20 and x = 95 becomes 80.
  return {std::min(std::max(target.x, radius), area.width - radius),
          std::min(std::max(target.y, radius), area.height - radius)};
}
