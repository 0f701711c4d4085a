/*
 * Holds back screen size changes until the size has rested for kRestSeconds, so a quick run of
 * changes yields one new size. A further usable report restarts the wait, and relayOutForScreen
 * resizes the Director before it tells the application.
 */
#include "engine/ResizeSettler.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Director.h"

namespace engine {

void ResizeSettler::sizeChanged(Size pixels, double now) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  waiting_ = pixels;
  changedAt_ = now;
}

std::optional<Size> ResizeSettler::settled(double now) {
  if (!waiting_ || now - changedAt_ < kRestSeconds) return std::nullopt;
  const Size size = *waiting_;
  waiting_.reset();
  if (size.width == applied_.width && size.height == applied_.height) return std::nullopt;  // back where it was
  applied_ = size;
  return size;
}

double ResizeSettler::secondsUntilSettled(double now) const {
  // Negative means nothing waits, while 0 means settled() is due.
  if (!waiting_) return -1;
  return std::max(0.0, kRestSeconds - (now - changedAt_));
}

void relayOutForScreen(Application& application, Size pixels) {
  Director::shared().resizeScreen(pixels);
  application.screenResized();
}

}  // namespace engine
