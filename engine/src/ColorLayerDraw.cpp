/*
 * Fills the layer's content rectangle with its colour as one untextured quad, skipping empty or
 * fully transparent layers.
 */
#include "Canvas.h"
#include "engine/Layer.h"

namespace engine {

void ColorLayer::draw(Canvas& canvas, const Transform& world, float opacity) const {
  const Size size = contentSize();
  if (size.width <= 0 || size.height <= 0 || opacity <= 0) return;
  canvas.drawQuad(nullptr, world, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), tint(color(), opacity));
}

}  // namespace engine
