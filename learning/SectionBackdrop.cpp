/*
 * Makes a section's faded backdrop, centred on the visible screen.
 */
#include "learning/SectionBackdrop.h"

#include <algorithm>

#include "engine/Director.h"

namespace SectionBackdrop {

engine::Sprite* create() {
  engine::Sprite* backdrop = engine::Sprite::create(kPicture);
  if (!backdrop) return nullptr;
  const engine::Size size = backdrop->contentSize();
  if (size.width <= 0 || size.height <= 0) return nullptr;
  const engine::Size visible = engine::Director::shared().visibleSize();
  backdrop->setOpacity(kOpacity);
  backdrop->setPosition(engine::Vec2(0.5f * visible.width, 0.5f * visible.height));
  // The larger ratio covers both sides: 1000 x 500 on an 800 x 600 screen gives max(0.8, 1.2) =
  // 1.2, overhanging left and right.
  backdrop->setScale(std::max(visible.width / size.width, visible.height / size.height));
  return backdrop;
}

}  // namespace SectionBackdrop
