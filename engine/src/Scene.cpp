/*
 * Sizes a node to the visible area and lets it scale and rotate about its centre.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  setAnchorIsPivotOnly(true);
  setAnchor({0.5f, 0.5f});
  setContentSize(Director::shared().visibleSize());
  return true;
}

}  // namespace engine
