#pragma once
// The ten connect-the-dots pictures: each picture file with its dots in number order, as
// points of the picture's grid (25 x 15 cells for a landscape picture, 15 x 25 for a
// portrait one). The picture generator reads this table too, so each picture's outline
// runs through exactly these dots.

#include <vector>

#include "engine/Geometry.h"

struct ConnectDotsPicture {
  const char* file;                  // the picture
  std::vector<engine::Vec2> points;  // grid (x, y) of dots 1, 2, 3 ...
};

// In the order of ConnectDotsGame::AnimalType.
const std::vector<ConnectDotsPicture>& connectDotsPictures();
