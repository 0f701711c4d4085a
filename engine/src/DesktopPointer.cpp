/*
 * Merges mouse and touchscreen into a single finger: a press takes the pointer, later events count
 * only if they come from its owner, and positions are turned from pixels into world units on the
 * way to the director.
 */
#include "engine/DesktopPointer.h"

#include "engine/Director.h"

namespace engine {

namespace {
constexpr int kTouchId = 0;  // the one finger, whether mouse or touchscreen
}

void DesktopPointer::down(Source source, int64_t id, Vec2 pixels) {
  // A press during another is dropped rather than taking over.
  if (down_) return;
  down_ = true;
  source_ = source;
  id_ = id;
  last_ = pixels;
  Director& director = Director::shared();
  director.dispatchTouchBegan(kTouchId, director.screenToWorld(pixels));
}

void DesktopPointer::move(Source source, int64_t id, Vec2 pixels) {
  if (!owns(source, id)) return;
  last_ = pixels;
  Director& director = Director::shared();
  director.dispatchTouchMoved(kTouchId, director.screenToWorld(pixels));
}

void DesktopPointer::up(Source source, int64_t id, Vec2 pixels) {
  if (!owns(source, id)) return;
  down_ = false;
  Director& director = Director::shared();
  director.dispatchTouchEnded(kTouchId, director.screenToWorld(pixels));
}

void DesktopPointer::cancel() {
  if (!down_) return;
  down_ = false;
  Director& director = Director::shared();
  // A cancel brings no position, so the last one seen stands in.
  director.dispatchTouchCancelled(kTouchId, director.screenToWorld(last_));
}

}  // namespace engine
