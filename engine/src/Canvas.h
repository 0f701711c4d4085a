#pragma once
// The drawing surface nodes draw on: textured or plain triangles in world (design)
// coordinates. The platform's renderer maps them onto device pixels.

#include <vector>

#include "engine/Geometry.h"

namespace engine {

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
  // Helper for the common case: a transformed rectangle of a texture.
  void drawQuad(const Texture* texture, const Transform& world, Rect local, Rect uv, Color4 color);
};

}  // namespace engine
