#pragma once
// A window or page being resized reports size after size; the scene is laid out again
// only once the size has rested, not for every step of the drag.

#include <optional>

#include "engine/Geometry.h"

namespace engine {

class ResizeSettler {
 public:
  static constexpr double kRestSeconds = 0.3;

  explicit ResizeSettler(Size current) : applied_(current) {}
  // A size the surface now has, at time now (seconds on any steady clock).
  void sizeChanged(Size pixels, double now);
  // The size to lay out for, once it has rested kRestSeconds and differs from the last one
  // laid out for; then it counts as laid out.
  std::optional<Size> settled(double now);
  // Seconds until settled() may give a size; negative while none waits.
  double secondsUntilSettled(double now) const;

 private:
  Size applied_;
  std::optional<Size> waiting_;
  double changedAt_ = 0;
};

}  // namespace engine
