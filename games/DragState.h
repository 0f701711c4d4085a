#pragma once
// What a thing the child drags keeps of the drag (a sign card, a loose item): the
// finger's previous point, where the last drag step put it, where an undone drag sends it
// back and its home. Placed anywhere else (also by a move action), it is picked up from
// where it then is.

#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

struct DragState {
  engine::Vec2 fingerPoint;  // the previous drag point; follows the position
  engine::Vec2 placedAt;     // where the last drag step put the thing; follows the position
  engine::Vec2 before;       // where an undone drag sends the thing
  engine::Vec2 home;         // where it starts out, and goes back to

  // For the owner's setPosition: a place the drag did not choose starts the drag afresh there.
  void follow(engine::Vec2 position);
  // A drag step: puts node at target with the finger at finger.
  void step(engine::Node& node, engine::Vec2 target, engine::Vec2 finger);
};

// Half a dragged node's width on its parent, scale included: how near an edge it may go.
float dragRadius(const engine::Node& node);
// target moved the least to keep a circle of radius about it inside area (from the origin).
engine::Vec2 keptInside(engine::Vec2 target, float radius, engine::Size area);
