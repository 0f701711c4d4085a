#include "learning/LayerWithOnClickHandler.h"

#include <vector>

LayerWithOnClickHandler* LayerWithOnClickHandler::create() {
  return engine::makeAutoreleased<LayerWithOnClickHandler>();
}

LayerWithOnClickHandler::~LayerWithOnClickHandler() { clearOnClickHandlers(); }

bool LayerWithOnClickHandler::init() {
  if (!engine::Layer::init()) return false;
  engine::TouchListener listener;
  listener.swallowsTouches = true;  // irrelevant in practice: the layer never claims a touch
  listener.onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
  setTouchListener(listener);
  return true;
}

void LayerWithOnClickHandler::setOnClickHandler(engine::Node* node, OnClickHandler* handler) {
  if (!handler) return;
  if (!node || onClickHandlers.count(node)) {
    handler->release();
    return;
  }
  onClickHandlers[node] = Entry{engine::RefPtr<engine::Node>(node), handler};
}

void LayerWithOnClickHandler::clearOnClickHandlers() {
  std::map<const engine::Node*, Entry> old;
  old.swap(onClickHandlers);  // a handler's destructor may reach back into the table
  for (auto& entry : old) entry.second.handler->release();
}

bool LayerWithOnClickHandler::hasOnClickHandler(const engine::Node* node) const {
  return onClickHandlers.count(node) > 0;
}

bool LayerWithOnClickHandler::isUnder(const engine::Node* node, engine::Vec2 world) {
  const engine::Node* parent = node->parent();
  if (!parent) return false;  // taken off the slide: nowhere on screen
  return node->boundingBox().contains(parent->convertToLocal(world));
}

bool LayerWithOnClickHandler::onTouchBegan(const engine::Touch& touch) {
  const engine::Node* outer = parent();
  const engine::Vec2 inParent = outer ? outer->convertToLocal(touch.location) : touch.location;
  if (!boundingBox().contains(inParent)) return false;

  // Every node under the finger now, then their handlers: a handler may refill this layer
  // (clearing the table), and then the rest of the old slide's handlers must not run.
  struct Hit {
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<OnClickHandler> handler;
  };
  std::vector<Hit> hits;
  for (const auto& entry : onClickHandlers) {
    if (isUnder(entry.second.node.get(), touch.location)) hits.push_back({entry.second.node, entry.second.handler});
  }
  for (const Hit& hit : hits) {
    auto still = onClickHandlers.find(hit.node.get());
    if (still == onClickHandlers.end() || still->second.handler != hit.handler.get()) continue;
    hit.handler->run(hit.node.get());
  }
  return false;
}
