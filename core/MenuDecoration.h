#pragma once
// Something another screen family puts on the home screen (the apps shelf). The home
// screen asks the registered factory for it at the end of its own building and lets it
// take the Back key first; neither family includes the other.

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class MenuDecoration {
 public:
  // Builds the decoration on host (which then owns it as a child); null when none is made.
  using Factory = std::function<MenuDecoration*(engine::Node* host)>;
  // Replaces the factory; an empty one removes it (the home screen then has none).
  static void setFactory(Factory factory);
  static MenuDecoration* createOn(engine::Node* host);

  virtual ~MenuDecoration() = default;
  // True when the decoration used Back itself (it closed something of its own).
  virtual bool backKeyPressed() = 0;
};
