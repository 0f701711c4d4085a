#pragma once
// A horizontal band of a game's field, in the game layer's coordinates.

#include "engine/Geometry.h"

struct GameRow {
  GameRow() = default;
  // Derives size and centre from the four edges.
  void calculateSize();

  float centerY = 0;
  float centerX = 0;
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  engine::Size size;
};
