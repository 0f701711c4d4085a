/*
 * Paints circles and convex polygons into a texture of the node's own and draws that texture as
 * one quad. Each shape supplies a coverage function, which paintBox samples at the pixel centres
 * of a clipped box, and blend mixes the colour in by that coverage. Local y runs up while texture
 * rows run down, so painting, reading and drawing all turn the rows over. Without a texture,
 * painting and drawing do nothing.
 */
#include "engine/PaintNode.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"

namespace engine {

namespace {

// Clamps before scaling, so the cast cannot wrap. 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float v) { return uint8_t(std::lround(std::min(1.f, std::max(0.f, v)) * 255)); }

// Source over destination, both with straight alpha.
void blend(uint8_t* pixel, Color4 color, float coverage) {
  const float sa = color.a * coverage;
  if (sa <= 0) return;
  const float da = pixel[3] / 255.f;
  // sa is above 0 here, so outA is too and the division below is defined. Red at alpha 0.5 over
  // opaque white has keep 0.5 and outA 1: red stays 255, green and blue become 128.
  const float outA = sa + da * (1 - sa);
  const float keep = da * (1 - sa);
  const float src[3] = {color.r, color.g, color.b};
  for (int k = 0; k < 3; ++k) pixel[k] = toByte((src[k] * sa + pixel[k] / 255.f * keep) / outA);
  pixel[3] = toByte(outA);
}

// Edges of a convex outline turned counter-clockwise, for signed distances inside it.
std::vector<Vec2> counterClockwise(std::vector<Vec2> corners) {
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // The sum is twice the signed area, negative for a clockwise outline. (0,0), (0,1), (1,0) adds
    // up to -1 and is reversed.
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(corners.begin(), corners.end());
  return corners;
}

}  // namespace

PaintNode* PaintNode::create(Size size) { return makeAutoreleased<PaintNode>(size); }

bool PaintNode::init(Size size) {
  if (!Node::init()) return false;
  setContentSize(size);
  const int w = int(std::ceil(size.width)), h = int(std::ceil(size.height));
  // Sizes are rounded up, so 10.2 x 5 gets 11 x 5 pixels. A zero or negative side leaves the node
  // without a texture.
  if (w > 0 && h > 0) {
    Texture* texture = Texture::createBlank(w, h, "paint");
    texture_ = texture;
    if (texture) texture->release();  // the node's reference is the one that stays
  }
  return true;
}

template <class Coverage>
void PaintNode::paintBox(Rect box, Color4 color, Coverage cover) {
  if (!texture_ || color.a <= 0) return;
  const int w = texture_->width(), h = texture_->height();
  // Both ends are inclusive and clipped to the texture. A box that starts at x = 12 in a texture
  // 10 wide gives x0 = 12 and x1 = 9, and nothing is painted.
  const int x0 = std::max(0, int(std::floor(box.minX()))), x1 = std::min(w - 1, int(std::ceil(box.maxX())));
  const int y0 = std::max(0, int(std::floor(box.minY()))), y1 = std::min(h - 1, int(std::ceil(box.maxY())));
  if (x0 > x1 || y0 > y1) return;
  texture_->writePixels([&](uint8_t* rgba, int pitch) {
    for (int y = y0; y <= y1; ++y) {
      uint8_t* row = rgba + (h - 1 - y) * pitch;  // local y runs up, rows run down
      for (int x = x0; x <= x1; ++x) {
        const float coverage = cover(Vec2(float(x) + 0.5f, float(y) + 0.5f));
        if (coverage > 0) blend(row + x * 4, color, std::min(1.f, coverage));
      }
    }
  });
  invalidate();
}

void PaintNode::paintCircle(Vec2 centre, float radius, Color4 color) {
  if (radius <= 0) return;
  // One pixel of soft rim, so the paint's edge is smooth.
  paintBox(Rect(centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2), color, [&](Vec2 p) {
    // For radius 5 the coverage is 1 at distance 4.5, 0.5 at 5 and 0 at 5.5.
    return radius + 0.5f - std::hypot(p.x - centre.x, p.y - centre.y);
  });
}

void PaintNode::paintPolygon(const std::vector<Vec2>& corners, Color4 color) {
  if (corners.size() < 3) return;
  const std::vector<Vec2> outline = counterClockwise(corners);
  struct Edge {
    Vec2 from;
    Vec2 inward;  // unit normal pointing inside
  };
  std::vector<Edge> edges;
  float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    minX = std::min(minX, a.x), maxX = std::max(maxX, a.x), minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // An edge running right has the normal (0, 1), its left side, which is inside once the outline
    // is counter-clockwise. A repeated corner makes an edge without direction, which is left out.
    if (length > 0) edges.push_back({a, Vec2(-(b.y - a.y) / length, (b.x - a.x) / length)});
  }
  if (edges.size() < 3) return;
  paintBox(Rect(minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2), color, [&](Vec2 p) {
    float inside = 1e9f;
    // The distance to the nearest edge line decides, negative beyond any one of them. That
    // describes convex outlines only; a concave one would lose the parts behind its inner edges.
    for (const Edge& e : edges) inside = std::min(inside, (p.x - e.from.x) * e.inward.x + (p.y - e.from.y) * e.inward.y);
    return inside + 0.5f;
  });
}

void PaintNode::clear() {
  if (!texture_) return;
  const int w = texture_->width(), h = texture_->height();
  texture_->writePixels([&](uint8_t* rgba, int pitch) {
    for (int y = 0; y < h; ++y) std::fill(rgba + y * pitch, rgba + y * pitch + w * 4, uint8_t(0));
  });
  invalidate();
}

// A point outside the texture reads as transparent black, the same as an unpainted pixel after
// clear().
Color4 PaintNode::colorAt(Vec2 local) const {
  Color4 found{0, 0, 0, 0};
  if (!texture_) return found;
  const int w = texture_->width(), h = texture_->height();
  const int x = int(std::floor(local.x)), y = int(std::floor(local.y));
  if (x < 0 || y < 0 || x >= w || y >= h) return found;
  texture_->readPixels([&](const uint8_t* rgba, int pitch) {
    const uint8_t* p = rgba + (h - 1 - y) * pitch + x * 4;
    found = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  });
  return found;
}

long PaintNode::paintedPixelCount() const {
  long count = 0;
  if (!texture_) return count;
  const int w = texture_->width(), h = texture_->height();
  texture_->readPixels([&](const uint8_t* rgba, int pitch) {
    // Counts any alpha above 0, so the soft rim of a shape is included.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) count += rgba[y * pitch + x * 4 + 3] > 0 ? 1 : 0;
  });
  return count;
}

void PaintNode::draw(Canvas& canvas, const Transform& world, float opacity) const {
  if (!texture_ || opacity <= 0) return;
  const Size size = contentSize();
  // The content is the lower part of the pixels when its height is not whole (rows run
  // down from the top, and local y = 0 is the bottom row).
  const float W = float(texture_->width()), H = float(texture_->height());
  // Content 4.5 high in 5 rows starts at v = 0.1 and covers 0.9, which skips the unused half row
  // at the top.
  const Rect uv(0, (H - size.height) / H, size.width / W, size.height / H);
  canvas.drawQuad(texture_.get(), world, Rect(0, 0, size.width, size.height), uv, tint(color(), opacity));
}

}  // namespace engine
