/*
 * Records circles, polygons and round-ended segments, and turns them into triangles afresh on each
 * draw. The add methods only store a shape and ask for a redraw; draw walks the list in the order
 * of adding and sends everything in a single drawTriangles call. Circles and segments are convex
 * and become fans, polygon fills go through ear clipping, and a polygon's border is one capsule
 * per edge. Points are stored in the node's own units and transformed only when vertices are made.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Enough rim points that a circle looks round at the sizes the game uses.
int rimSegments(float radius) { return std::max(16, std::min(96, int(radius * 0.75f))); }

Color4 faded(Color4 color, float opacity) { return {color.r, color.g, color.b, color.a * opacity}; }

// A convex outline as a triangle fan around its first point.
void addFan(const std::vector<Vec2>& outline, const Transform& world, Color4 color, std::vector<Vertex>& vertices,
            std::vector<int>& indices) {
  if (outline.size() < 3) return;
  // All shapes share one vertex list, so indices are offset by what is already in it. Four points
  // added to an empty list give the triangles 0-1-2 and 0-2-3.
  const int first = int(vertices.size());
  for (Vec2 p : outline) vertices.push_back({world.apply(p), color, {}});
  for (int i = 1; i + 1 < int(outline.size()); ++i) {
    indices.push_back(first);
    indices.push_back(first + i);
    indices.push_back(first + i + 1);
  }
}

std::vector<Vec2> circleOutline(Vec2 centre, float radius) {
  const int n = rimSegments(radius);
  std::vector<Vec2> outline;
  outline.reserve(n);
  // Stops short of n, because that point would fall on the first one again.
  for (int i = 0; i < n; ++i) {
    const float angle = 2 * kPi * float(i) / float(n);
    outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return outline;
}

// A segment with round ends is convex: half a rim around each end.
std::vector<Vec2> capsuleOutline(Vec2 from, Vec2 to, float radius) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Two equal points have no direction; any angle will do, as the outline is then a plain circle.
  const float direction = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
  // Each end gets half + 1 points, both corners included: a radius of 20 gives 16 rim segments, so
  // 9 points an end and 18 in all.
  const int half = rimSegments(radius) / 2;
  std::vector<Vec2> outline;
  outline.reserve(2 * (half + 1));
  for (int i = 0; i <= half; ++i) {
    // Sweeps half a turn from the right side of the segment around its tip to the left; the second
    // loop carries on around the other end, which keeps the outline counter-clockwise.
    const float angle = direction - kPi / 2 + kPi * float(i) / float(half);
    outline.push_back({to.x + radius * std::cos(angle), to.y + radius * std::sin(angle)});
  }
  for (int i = 0; i <= half; ++i) {
    const float angle = direction + kPi / 2 + kPi * float(i) / float(half);
    outline.push_back({from.x + radius * std::cos(angle), from.y + radius * std::sin(angle)});
  }
  return outline;
}

// Twice the signed area of the triangle, positive when o, a, b turn counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Holds only for a counter-clockwise triangle; a point on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping, so concave outlines (a star, a digit's outline) fill correctly.
void addPolygonFill(const std::vector<Vec2>& points, const Transform& world, Color4 color,
                    std::vector<Vertex>& vertices, std::vector<int>& indices) {
  const int n = int(points.size());
  if (n < 3) return;
  // Sums to twice the signed area. Only the sign matters: a negative one means a clockwise
  // outline, whose indices are then listed backwards so that the corner tests below hold.
  float area = 0;
  for (int i = 0; i < n; ++i) area += cross({0, 0}, points[i], points[(i + 1) % n]);
  const int first = int(vertices.size());
  for (Vec2 p : points) vertices.push_back({world.apply(p), color, {}});
  std::vector<int> left;
  for (int i = 0; i < n; ++i) left.push_back(area >= 0 ? i : n - 1 - i);  // counter-clockwise
  int guard = 0;
  while (left.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    const int m = int(left.size());
    for (int i = 0; i < m; ++i) {
      const int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
      const Vec2 a = points[ia], b = points[ib], c = points[ic];
      // A straight corner has a cross of zero and is passed over too, as its triangle would have
      // no area.
      if (cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int j : left)
        if (j != ia && j != ib && j != ic && insideTriangle(points[j], a, b, c)) { empty = false; break; }
      if (!empty) continue;
      // A corner with no other remaining point in its triangle can be cut off without covering
      // anything outside the outline.
      indices.insert(indices.end(), {first + ia, first + ib, first + ic});
      left.erase(left.begin() + i);
      clipped = true;
      // The list has just changed under the loop, so the search starts over with fresh neighbours.
      break;
    }
    if (!clipped) break;  // a self-crossing outline: fan the rest
  }
  // Also closes the normal case: a square loses one ear above, and its last three corners become
  // the second triangle here.
  for (size_t i = 1; i + 1 < left.size(); ++i) indices.insert(indices.end(), {first + left[0], first + left[i], first + left[i + 1]});
}

}  // namespace

DrawNode* DrawNode::create() { return makeAutoreleased<DrawNode>(); }

void DrawNode::addCircle(Vec2 center, float radius, Color4 color) {
  Shape shape;
  shape.kind = Shape::Kind::Circle;
  shape.points = {center, {center.x + radius, center.y}};
  shape.radius = radius;
  shape.fill = color;
  shapes_.push_back(std::move(shape));
  invalidate();
}

void DrawNode::addPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
  Shape shape;
  shape.kind = Shape::Kind::Polygon;
  shape.points = points;
  shape.fill = fill;
  shape.borderWidth = borderWidth;
  shape.border = border;
  shapes_.push_back(std::move(shape));
  invalidate();
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color4 color) {
  Shape shape;
  shape.kind = Shape::Kind::Segment;
  shape.points = {from, to};
  shape.radius = radius;
  shape.fill = color;
  shapes_.push_back(std::move(shape));
  invalidate();
}

void DrawNode::clear() {
  // Nothing to clear means nothing to redraw.
  if (shapes_.empty()) return;
  shapes_.clear();
  invalidate();
}

void DrawNode::draw(Canvas& canvas, const Transform& world, float opacity) const {
  if (shapes_.empty() || opacity <= 0) return;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (const Shape& shape : shapes_) {
    const Color4 fill = faded(shape.fill, opacity);
    switch (shape.kind) {
      case Shape::Kind::Circle:
        if (shape.radius > 0) addFan(circleOutline(shape.points[0], shape.radius), world, fill, vertices, indices);
        break;
      case Shape::Kind::Segment:
        if (shape.radius > 0) addFan(capsuleOutline(shape.points[0], shape.points[1], shape.radius), world, fill, vertices, indices);
        break;
      case Shape::Kind::Polygon: {
        // Fill and border are tested apart, so a polygon with a transparent fill can still show
        // its outline.
        if (fill.a > 0) addPolygonFill(shape.points, world, fill, vertices, indices);
        const Color4 border = faded(shape.border, opacity);
        if (shape.borderWidth > 0 && border.a > 0 && shape.points.size() >= 2) {
          const size_t n = shape.points.size();
          // The index wraps around to close the outline. Each capsule reaches half the border
          // width to either side of its edge, and the round ends fill the joints.
          for (size_t i = 0; i < n; ++i)
            addFan(capsuleOutline(shape.points[i], shape.points[(i + 1) % n], shape.borderWidth * 0.5f), world,
                   border, vertices, indices);
        }
        break;
      }
    }
  }
  if (!indices.empty()) canvas.drawTriangles(nullptr, vertices, indices);
}

}  // namespace engine
