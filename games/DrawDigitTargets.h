#pragma once
// The ten digit pictures of trace the digit, each with its target cells in creation order:
// grid (x, y) of a 15 x 25 grid over the whole picture, (0, 0) at its lower-left corner,
// each target one cell in size. The picture generator reads this table and proves that
// every target lies on the digit's strokes.

#include <vector>

#include "engine/Geometry.h"

struct DrawDigitPicture {
  int digit;                          // the digit shown
  const char* file;                   // the picture
  std::vector<engine::Vec2> targets;  // grid (x, y) of each target's lower-left corner
};

// In the order of DigitType: the digits 1 to 9, then 0.
const std::vector<DrawDigitPicture>& drawDigitPictures();
