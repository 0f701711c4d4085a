#pragma once
// Plain value types of the 2D world: points, sizes, rectangles, colours and
// affine transforms. Design units, y grows upwards, origin at the lower left.

#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
};

struct Size {
  float width = 0;
  float height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(Size o) const { return !(*this == o); }
};

struct Rect {
  Vec2 origin;  // lower-left corner
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  float midX() const { return origin.x + size.width * 0.5f; }
  float midY() const { return origin.y + size.height * 0.5f; }
  // Edges count as inside, so a touch on the rim of a button still presses it.
  bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
  bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
};

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  static constexpr Color3 white() { return {255, 255, 255}; }
  static constexpr Color3 black() { return {0, 0, 0}; }
};

struct Color4 {
  float r = 1, g = 1, b = 1, a = 1;  // 0..1
};

// Maps a node's local coordinates into another space: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Transform identity() { return {}; }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Transform then(const Transform& outer) const;  // this first, then outer
  Transform inverse() const;
  Rect boundsOf(const Rect& r) const;  // the axis-aligned box around the mapped rectangle
};

}  // namespace engine
