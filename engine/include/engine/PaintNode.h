#pragma once
// A picture the code paints into: filled circles and convex polygons are laid into its
// pixels once and kept there, so a painting that grows for minutes still costs one
// textured rectangle a frame. One pixel a unit of the node's own space, from (0, 0) to
// its content size; paint outside that is cut off.

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Texture.h"

namespace engine {

class PaintNode : public Node {
 public:
  static PaintNode* create(Size size);
  bool init(Size size);
  using Node::init;

  void paintCircle(Vec2 centre, float radius, Color4 color);
  // The corners of a convex polygon, in either turning order.
  void paintPolygon(const std::vector<Vec2>& corners, Color4 color);
  void clear();
  // What has been painted at a local point (alpha 0 where nothing is).
  Color4 colorAt(Vec2 local) const;
  // Pixels painted so far: nothing changes the picture but paint and clear.
  long paintedPixelCount() const;

  void draw(Canvas& canvas, const Transform& world, float opacity) const override;

 private:
  // Lays color over every pixel of the box by the coverage that cover gives its centre.
  template <class Coverage>
  void paintBox(Rect box, Color4 color, Coverage cover);

  RefPtr<Texture> texture_;
};

}  // namespace engine
