#pragma once
// The scale at which a group of counting things is drawn on the arithmetic slides: the
// one that fits a full ten of its cells (two rows of five) into a box. Every group of a
// slide thus shows its things at one size, so two things never look larger than eight.

#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace FullTenScale {

// group is a compact DozenNode of count things; 1 when it is empty.
float fit(const engine::Node* group, int count, engine::Size box);

}  // namespace FullTenScale
