/*
 * Loads the box picture first, since its size is the measure for everything placed on it, then
 * adds one randomly picked thing and the label as children; either is left out if it cannot be
 * made, and the box still succeeds.
 */
#include "core/BoxSprite.h"

#include "core/Random.h"
#include "engine/Label.h"

namespace {

const float kThingHeight = 0.5f;  // of the box's height
const float kThingCentreY = 0.35f;
const float kLabelScale = 0.25f;
const float kLabelTopY = -0.05f;

}  // namespace

BoxSprite* BoxSprite::createWithElement(tagElement element) {
  return engine::makeAutoreleasedWith<BoxSprite>(&BoxSprite::initWithElement, std::move(element));
}

bool BoxSprite::initWithElement(tagElement element) {
  if (!engine::Sprite::init() || !setPicture(kBoxPicture)) return false;
  const engine::Size box = contentSize();

  if (!element.images.empty()) {
    const long pick = Random::below(static_cast<long>(element.images.size()));
    engine::Sprite* thing = engine::Sprite::create(element.images[static_cast<size_t>(pick)]);
    if (thing && thing->contentSize().height > 0) {
      // Dividing by the picture's own height evens out pictures of different sizes: on a box 200
      // high, one 400 high gets 0.5 * 200 / 400 = 0.25.
      thing->setScale(kThingHeight * box.height / thing->contentSize().height);
      thing->setPosition(engine::Vec2(0.5f * box.width, kThingCentreY * box.height));
      addChild(thing);
    }
  }

  engine::Label* label = engine::Label::create(kLabelFont, "10", engine::TextAlignment::Left);
  if (label) {
    label->setScale(kLabelScale);
    label->setAnchor(engine::Vec2(0.5f, 1.0f));
    label->setPosition(engine::Vec2(0.5f * box.width, kLabelTopY * box.height));
    addChild(label);
  }
  return true;
}
