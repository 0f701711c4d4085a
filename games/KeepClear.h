#pragma once
// Where a thing the child moves may come to rest: out of the areas where touches reach a
// button instead of the task, since a thing left there could never be picked up again.

#include <vector>

#include "engine/Geometry.h"

// The centre nearest to wanted, for a box of halfSize around it, whose box overlaps none
// of the areas, keeping the centre within allowedCentres. Pushes out of one area at a time
// by the shortest way that stays allowed; wanted when it is clear already.
engine::Vec2 placeClearOf(const std::vector<engine::Rect>& areas, engine::Vec2 wanted, engine::Size halfSize,
                          const engine::Rect& allowedCentres);
