/*
 * Makes small parts for the counting slides and works out where they go, keeping no state between
 * calls. The makers return null when the engine object cannot be created, and adding the result to
 * a layer is left to the caller.
 */
#include "learning/CountingSlidePieces.h"

#include <algorithm>

#include "core/BoxSprite.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

const char* const kTotalBarPicture = "learn.dozens/total.png";
const char* const kNumberFont = "font/font.fnt";
const float kPulseFactor = 1.2f;
const float kPulseHalfSeconds = 0.35f;
const float kTotalBarWidthShare = 0.9f;
const float kTotalBarY = 0.39f;

}  // namespace

engine::Action* CountingSlidePieces::pulse() {
  engine::ScaleBy* grow = engine::ScaleBy::create(kPulseHalfSeconds, kPulseFactor);
  if (!grow) return nullptr;
  return engine::Sequence::create({grow, grow->reverse()});
}

engine::Sprite* CountingSlidePieces::createTotalBar(engine::Size visible) {
  engine::Sprite* bar = engine::Sprite::create(kTotalBarPicture);
  if (!bar) return nullptr;
  const float width = bar->contentSize().width;
  // Only the width sets the scale, so the height follows the picture's proportions; a picture
  // without width keeps its scale.
  if (width > 0) bar->setScale(kTotalBarWidthShare * visible.width / width);
  bar->setPosition(engine::Vec2(0.5f * visible.width, kTotalBarY * visible.height));
  return bar;
}

engine::Label* CountingSlidePieces::createNumberLabel(const std::string& text, float scale, engine::Vec2 position) {
  engine::Label* label = engine::Label::create(kNumberFont, text, engine::TextAlignment::Left);
  if (!label) return nullptr;
  label->setAnchor(engine::Vec2(0.5f, 0.5f));
  label->setScale(scale);
  label->setPosition(position);
  return label;
}

float CountingSlidePieces::boxRowShift(engine::Size visible, int count) {
  engine::Texture* box = count > 0 ? engine::TextureCache::shared().load(BoxSprite::kBoxPicture) : nullptr;
  if (!box) return 0;
  // Left edge of the first box, centred in its slot. For 5 boxes 120 wide on 800 by 600 it is 80 +
  // 64 - 60 = 84, while the tab ends at 120, so the row moves 36. On 1000 by 600 it is 120 and
  // nothing moves.
  const float firstLeft = 0.1f * visible.width + 0.4f * visible.width / float(count) - 0.5f * float(box->width());
  return std::max(0.0f, kMenuTabWidth * visible.height - firstLeft);
}

engine::Vec2 CountingSlidePieces::wholeUnits(float x, float y) {
  return engine::Vec2(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
}

std::string CountingSlidePieces::numberSound(int number) { return "numbers/number_" + vela::to_string(number) + ".mp3"; }
