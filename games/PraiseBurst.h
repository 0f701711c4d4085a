#pragma once
// What a right answer looks like: a big smiling star pops up over the answer and a ring of
// small stars flies out from it and fades, all within the time the spoken praise takes, so
// the next task is not held up. The child sees it even with the sound off. It removes
// itself when the stars have gone.

#include "engine/Node.h"

class PraiseBurst : public engine::Node {
 public:
  static constexpr int kStars = 12;
  static constexpr float kSeconds = 1.0f;
  static constexpr const char* kBigStarPicture = "games/praise_star.png";
  static constexpr const char* kStarPicture = "games/star.png";

  // A big star of bigSize design units, small stars of about starSize flying about reach
  // units from the centre.
  static PraiseBurst* create(float bigSize, float starSize, float reach);
  bool init(float bigSize, float starSize, float reach);
  using engine::Node::init;
};
