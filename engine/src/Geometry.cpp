/*
 * Chains, inverts and applies 2D affine transforms.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

// This transform acts first and outer second: doubling, then moving by 10, gives a = 2 and tx =
// 10; the other order gives tx = 20.
Transform Transform::then(const Transform& outer) const {
  Transform r;
  r.a = outer.a * a + outer.c * b;
  r.b = outer.b * a + outer.d * b;
  r.c = outer.a * c + outer.c * d;
  r.d = outer.b * c + outer.d * d;
  r.tx = outer.a * tx + outer.c * ty + outer.tx;
  r.ty = outer.b * tx + outer.d * ty + outer.ty;
  return r;
}

Transform Transform::inverse() const {
  float det = a * d - b * c;
  if (det == 0) {
    // A node scaled to nothing has no inverse; everything maps onto its origin.
    return Transform{0, 0, 0, 0, 0, 0};
  }
  Transform r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the translation in the inverted axes: a = 2, d = 1, tx = 10 becomes a = 0.5, tx = -5.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

Rect Transform::boundsOf(const Rect& r) const {
  // A rotation can carry any corner to an extreme, so all four are mapped.
  const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                           apply({r.maxX(), r.maxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
