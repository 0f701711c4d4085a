#include "games/KeepClear.h"

#include <algorithm>
#include <cmath>

namespace {

// The area grown by the box's half size: the centres whose box would overlap it.
engine::Rect grown(const engine::Rect& area, engine::Size half) {
  return engine::Rect(area.minX() - half.width, area.minY() - half.height, area.size.width + 2 * half.width,
                      area.size.height + 2 * half.height);
}

bool strictlyInside(const engine::Rect& r, engine::Vec2 p) {
  return p.x > r.minX() && p.x < r.maxX() && p.y > r.minY() && p.y < r.maxY();
}

}  // namespace

engine::Vec2 placeClearOf(const std::vector<engine::Rect>& areas, engine::Vec2 wanted, engine::Size halfSize,
                          const engine::Rect& allowedCentres) {
  engine::Vec2 centre = wanted;
  // Each push leaves one area for good; areas that touch may need one push each.
  for (size_t pass = 0; pass <= areas.size(); ++pass) {
    bool pushed = false;
    for (const engine::Rect& area : areas) {
      const engine::Rect blocked = grown(area, halfSize);
      if (!strictlyInside(blocked, centre)) continue;
      const engine::Vec2 ways[] = {{blocked.minX(), centre.y}, {blocked.maxX(), centre.y},
                                   {centre.x, blocked.minY()}, {centre.x, blocked.maxY()}};
      float shortest = INFINITY;
      for (const engine::Vec2& way : ways) {
        if (!allowedCentres.contains(way)) continue;
        const float distance = std::hypot(way.x - centre.x, way.y - centre.y);
        if (distance < shortest) {
          shortest = distance;
          centre = way;
        }
      }
      // No way out within the allowed centres: out by the corner nearest the middle of them.
      if (std::isinf(shortest)) {
        centre = engine::Vec2(allowedCentres.midX() < blocked.midX() ? blocked.minX() : blocked.maxX(),
                              allowedCentres.midY() < blocked.midY() ? blocked.minY() : blocked.maxY());
      }
      pushed = true;
    }
    if (!pushed) break;
  }
  return centre;
}
