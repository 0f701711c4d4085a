/*
 * Layers start at the visible size, with a centred anchor that serves only as pivot, and report to
 * the Director when they leave the running scene.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
  if (!Node::init()) return false;
  setAnchorIsPivotOnly(true);
  setAnchor({0.5f, 0.5f});
  setContentSize(Director::shared().visibleSize());
  return true;
}

void Layer::onExit() {
  Node::onExit();
  // Reported after the base call, so this layer no longer counts as running.
  Director::shared().layerLeftTheRunningScene();
}

ColorLayer* ColorLayer::create(Color3 color, uint8_t opacity) {
  return makeAutoreleased<ColorLayer>(color, opacity);
}

bool ColorLayer::init(Color3 color, uint8_t opacity) {
  if (!Layer::init()) return false;
  setColor(color);
  setOpacity(opacity);
  return true;
}

}  // namespace engine
