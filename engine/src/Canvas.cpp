/*
 * Builds a textured rectangle from two triangles and passes it to the platform's drawTriangles,
 * reusing its member buffers between calls.
 */
#include "Canvas.h"

namespace engine {

void Canvas::drawQuad(const Texture* texture, const Transform& world, Rect local, Rect uv, Color4 color) {
  const float u0 = uv.origin.x, v0 = uv.origin.y;
  const float u1 = u0 + uv.size.width, v1 = v0 + uv.size.height;
  // Local y grows upwards while v grows downwards, so the bottom corners take v1 and the top ones
  // v0.
  quadVertices_.assign({
      {world.apply({local.minX(), local.minY()}), color, {u0, v1}},
      {world.apply({local.maxX(), local.minY()}), color, {u1, v1}},
      {world.apply({local.maxX(), local.maxY()}), color, {u1, v0}},
      {world.apply({local.minX(), local.maxY()}), color, {u0, v0}},
  });
  quadIndices_.assign({0, 1, 2, 0, 2, 3});
  drawTriangles(texture, quadVertices_, quadIndices_);
}

Color4 tint(Color3 color, float opacity) {
  return {color.r / 255.f, color.g / 255.f, color.b / 255.f, opacity};
}

}  // namespace engine
