/*
 * Draws the running scene depth first and, when the Director asks for it, a small readout on top.
 * Each node's world transform is built from its parent's on the way down. The readout shows the
 * frame time and the draw call count it is given, as digits made of untextured quads.
 */
#include "SceneRenderer.h"

#include <cstdio>

#include "Canvas.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

void drawNodeTree(Canvas& canvas, const Node& node, const Transform& parentWorld) {
  // Hides the whole subtree, since the children are reached only from here.
  if (!node.isVisible()) return;
  const Transform world = node.toParent().then(parentWorld);
  const std::vector<Node*>& children = node.children();
  size_t i = 0;
  // Relies on children() being sorted by z order: the negative ones go behind the node, and the
  // second loop goes on from the same index in front of it.
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) drawNodeTree(canvas, *children[i], world);
  // The node's own opacity alone; a parent's is not multiplied in.
  node.draw(canvas, world, node.opacity() / 255.f);
  for (; i < children.size(); ++i) drawNodeTree(canvas, *children[i], world);
}

namespace {

// Seven-segment digits made of rectangles, so the readout needs no font file.
// Segments: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void drawDigits(Canvas& canvas, const char* text, Vec2 topLeft, float unit, Color4 color) {
  const float w = 4 * unit, h = 7 * unit, t = unit;
  float x = topLeft.x;
  const Transform identity;
  for (const char* c = text; *c; ++c) {
    if (*c >= '0' && *c <= '9') {
      const unsigned char on = kSegments[*c - '0'];
      const float top = topLeft.y, mid = topLeft.y - h / 2, bottom = topLeft.y - h;
      const Rect segments[7] = {
          Rect(x, top - t, w, t),           Rect(x + w - t, mid, t, h / 2),   Rect(x + w - t, bottom, t, h / 2),
          Rect(x, bottom, w, t),            Rect(x, bottom, t, h / 2),        Rect(x, mid, t, h / 2),
          Rect(x, mid - t / 2, w, t)};
      for (int s = 0; s < 7; ++s)
        if (on & (1 << s)) canvas.drawQuad(nullptr, identity, segments[s], Rect(0, 0, 1, 1), color);
    } else if (*c == '.') {
      canvas.drawQuad(nullptr, identity, Rect(x, topLeft.y - h, t, t), Rect(0, 0, 1, 1), color);
      // A digit advances 6 units and a point 4, as the step below adds the full 6. "12.5" is thus
      // 22 units wide. Any other character leaves a gap as wide as a digit.
      x -= w - 2 * t;
    }
    x += w + 2 * t;
  }
}

void drawStatistics(Canvas& canvas, const FrameStatistics& previousFrame) {
  Director& director = Director::shared();
  const float unit = 2.f / director.designToPixels();  // two device pixels
  const Size visible = director.visibleSize();
  char line[32];
  const Color4 back{0, 0, 0, 0.6f}, ink{1, 1, 0.3f, 1};
  // The rows start 2 and 12 units below the top and are 7 high, so the lower one ends at 19 of the
  // 22 units.
  canvas.drawQuad(nullptr, Transform(), Rect(0, visible.height - 22 * unit, 44 * unit, 22 * unit), Rect(0, 0, 1, 1), back);
  std::snprintf(line, sizeof line, "%.1f", previousFrame.frameMilliseconds);
  drawDigits(canvas, line, {unit * 2, visible.height - unit * 2}, unit, ink);
  std::snprintf(line, sizeof line, "%d", previousFrame.drawCalls);
  drawDigits(canvas, line, {unit * 2, visible.height - unit * 12}, unit, ink);
}

}  // namespace

void drawRunningScene(Canvas& canvas, const FrameStatistics& previousFrame) {
  Director& director = Director::shared();
  // Without a running scene the readout can still be drawn.
  if (Scene* scene = director.runningScene()) drawNodeTree(canvas, *scene, Transform());
  if (director.statisticsShown()) drawStatistics(canvas, previousFrame);
}

}  // namespace engine
