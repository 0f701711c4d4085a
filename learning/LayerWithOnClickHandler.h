#pragma once
// A full-screen slide layer on which any node can be made tappable: one touch listener
// for the layer and a table from node to tap handler. A tap runs the handler of every
// registered node under the finger (overlapping nodes all fire) at the moment the finger
// goes down, and never claims the touch, so buttons below still get it.

#include <map>

#include "engine/Layer.h"
#include "engine/Object.h"
#include "learning/OnClickHandler.h"

class LayerWithOnClickHandler : public engine::Layer {
 public:
  static LayerWithOnClickHandler* create();
  ~LayerWithOnClickHandler() override;

  bool init() override;

  // Registers handler (from OnClickHandler::create) for node, taking over the caller's
  // extra reference. A node keeps its first handler: a second one is refused and that
  // reference is released at once, so a refused handler is not leaked.
  void setOnClickHandler(engine::Node* node, OnClickHandler* handler);
  // Releases every handler once and empties the table.
  void clearOnClickHandlers();
  bool hasOnClickHandler(const engine::Node* node) const;

 private:
  bool onTouchBegan(const engine::Touch& touch);
  // Whether world, taken into node's parent's coordinates, lies in node's box. Boxes are
  // compared in one space, so a tap lands where the node is drawn, also while the layer
  // slides away from the screen origin.
  static bool isUnder(const engine::Node* node, engine::Vec2 world);

  struct Entry {
    engine::RefPtr<engine::Node> node;  // kept so a node removed meanwhile is never touched after it died
    OnClickHandler* handler = nullptr;  // the one reference the table owns
  };
  std::map<const engine::Node*, Entry> onClickHandlers;  // ordered by node identity
};
