#pragma once
// Shapes drawn from a list that the code fills and clears.

#include <vector>

#include "engine/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  static DrawNode* create();
  void addCircle(Vec2 center, float radius, Color4 color);  // filled
  void addPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border);
  void addSegment(Vec2 from, Vec2 to, float radius, Color4 color);  // a line with round ends
  void clear();
  size_t shapeCount() const { return shapes_.size(); }

  void draw(Canvas& canvas, const Transform& world, float opacity) const override;

 private:
  struct Shape {
    std::vector<Vec2> points;  // a circle is its centre and one rim point
    Color4 fill;
    float borderWidth = 0;
    Color4 border;
    enum class Kind { Circle, Polygon, Segment } kind = Kind::Polygon;
    float radius = 0;
  };
  std::vector<Shape> shapes_;
};

}  // namespace engine
