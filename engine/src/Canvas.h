#pragma once
// The drawing surface nodes draw on: textured or plain triangles in world (design)
// coordinates. The platform's renderer maps them onto device pixels.

#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
class Texture;

struct Vertex {
  Vec2 position;  // world coordinates, design units
  Color4 color;   // multiplied with the texture; alpha carries opacity
  Vec2 uv;        // texture coordinates 0..1 from the top-left; ignored without a texture
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // texture may be null for plain colour. indices pick vertices three at a time.
  virtual void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) = 0;
  // Helper for the common case: a transformed rectangle of a texture. uv.origin is the
  // texture point at the rectangle's top-left corner; a negative uv width mirrors it.
  void drawQuad(const Texture* texture, const Transform& world, Rect local, Rect uv, Color4 color);

 private:
  std::vector<Vertex> quadVertices_;  // reused, so a frame of quads allocates nothing
  std::vector<int> quadIndices_;
};

// Draws node and everything below it, as the frame does for the running scene:
// invisible nodes are skipped with their subtree; children with negative z draw before
// their parent, the rest after it. parentWorld maps the node's parent's space to the world.
// A node that draws other trees itself (a transition showing two scenes) calls this.
void drawNodeTree(Canvas& canvas, const Node& node, const Transform& parentWorld);

// A node's colour and opacity as the vertex colour of what it draws.
Color4 tint(Color3 color, float opacity);

}  // namespace engine
