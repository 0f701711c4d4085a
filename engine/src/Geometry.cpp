#include "engine/Geometry.h"

namespace engine {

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
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

}  // namespace engine
