#pragma once
// A burst of stars that fly out from a point and fade: the child sees a right answer
// even with the sound off. It removes itself when the stars have gone.

#include "engine/Node.h"

class PraiseBurst : public engine::Node {
 public:
  static constexpr int kStars = 8;
  static constexpr float kSeconds = 0.6f;

  // Stars of about starSize design units, flying about reach units from the centre.
  static PraiseBurst* create(float starSize, float reach);
  bool init(float starSize, float reach);
  using engine::Node::init;
};
