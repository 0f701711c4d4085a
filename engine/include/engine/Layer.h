#pragma once
// A full-screen node: content size is the visible size, the anchor (the centre) is only
// the pivot, and the position places its lower-left corner.

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  void onExit() override;  // tells the director, so the pictures it alone used are dropped
};

// A layer filled with one colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color3 color, uint8_t opacity = 255);
  bool init(Color3 color, uint8_t opacity);
  using Layer::init;
  void draw(Canvas& canvas, const Transform& world, float opacity) const override;
};

}  // namespace engine
