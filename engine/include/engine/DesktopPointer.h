#pragma once
// The pointers of a desktop, the mouse and the fingers on a touchscreen, as the one
// finger the director knows. The pointer that goes down first owns the touch until it
// goes up: meanwhile every other pointer is ignored, so a second finger or the mouse
// can neither move nor end it.

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

class DesktopPointer {
 public:
  enum class Source { Mouse, Finger };

  // Points are in pixels of the drawing surface from its upper-left corner.
  void down(Source source, int64_t id, Vec2 pixels);
  void move(Source source, int64_t id, Vec2 pixels);
  void up(Source source, int64_t id, Vec2 pixels);
  // The window lost the pointer (focus went elsewhere, minimised): the touch is cancelled,
  // since its release would never arrive.
  void cancel();
  bool isDown() const { return down_; }

 private:
  bool owns(Source source, int64_t id) const { return down_ && source == source_ && id == id_; }

  bool down_ = false;
  Source source_ = Source::Mouse;
  int64_t id_ = 0;  // the finger's id, or 0 for the mouse
  Vec2 last_;       // where the owner was last, in pixels
};

}  // namespace engine
