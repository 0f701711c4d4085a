#pragma once
// Holds image buttons and turns touches into presses. Full-screen like a layer, its
// origin is where its items are laid out around. It swallows the touches it claims.

#include <vector>

#include "engine/ImageButton.h"
#include "engine/Node.h"

namespace engine {

class Menu : public Node {
 public:
  static Menu* create(const std::vector<ImageButton*>& items);
  bool init(const std::vector<ImageButton*>& items);
  using Node::init;

  // Puts the items side by side, centred on the menu's origin, with gap between them.
  void arrangeInRow(float gap);
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  ImageButton* itemAt(Vec2 world) const;
  bool contains(const ImageButton* item, Vec2 world) const;
  bool holdsLiveItem() const;
  bool enabled_ = true;
  ImageButton* held_ = nullptr;  // the item under the finger; weak, a child
};

}  // namespace engine
