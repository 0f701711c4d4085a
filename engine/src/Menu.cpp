/*
 * Turns touches into button presses for the ImageButtons among its children. A touch that begins
 * on a usable button makes it the held one; moving off and back on swaps its picture, and only a
 * release inside activates it. held_ carries the button between the touch call-backs and is
 * checked against the children before use.
 */
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

Menu* Menu::create(const std::vector<ImageButton*>& items) { return makeAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<ImageButton*>& items) {
  if (!Node::init()) return false;
  setAnchorIsPivotOnly(true);
  setAnchor({0.5f, 0.5f});
  setContentSize(Director::shared().visibleSize());
  setPosition({0, 0});
  for (ImageButton* item : items)
    if (item) addChild(item);

  TouchListener listener;
  listener.swallowsTouches = true;
  listener.onBegan = [this](const Touch& touch) {
    held_ = enabled_ ? itemAt(touch.location) : nullptr;
    // Returning false declines the touch when the menu is disabled or no button was hit.
    if (!held_) return false;
    held_->setPressed(true);
    return true;
  };
  listener.onMoved = [this](const Touch& touch) {
    if (!holdsLiveItem()) return;
    held_->setPressed(contains(held_, touch.location));
  };
  listener.onEnded = [this](const Touch& touch) {
    if (!holdsLiveItem()) return;
    ImageButton* item = held_;
    held_ = nullptr;
    item->setPressed(false);
    // Must stay last: the click may destroy the menu, so nothing after it touches a member.
    if (contains(item, touch.location)) item->activate();
  };
  listener.onCancelled = [this](const Touch&) {
    if (holdsLiveItem()) held_->setPressed(false);
    held_ = nullptr;
  };
  setTouchListener(listener);
  return true;
}

// Centres the row on x = 0. Widths 100 and 50 with gap 10 total 160, so it starts at -80 and
// buttons with centred anchors land at -30 and 55.
void Menu::arrangeInRow(float gap) {
  const std::vector<Node*>& items = children();
  if (items.empty()) return;
  float total = gap * float(items.size() - 1);
  for (const Node* item : items) total += item->contentSize().width * item->scaleX();
  float left = -total * 0.5f;
  for (Node* item : items) {
    const float width = item->contentSize().width * item->scaleX();
    item->setPosition({left + width * item->anchor().x, 0});
    left += width + gap;
  }
}

bool Menu::contains(const ImageButton* item, Vec2 world) const {
  // The item's box is in the menu's space, so the point is converted to that space and not to the
  // item's.
  return item->boundingBox().contains(convertToLocal(world));
}

// The held item may have been taken out of the menu by a call-back meanwhile.
bool Menu::holdsLiveItem() const {
  if (!held_) return false;
  const std::vector<Node*>& items = children();
  // Compares pointers only, so a held button that no longer exists is never read.
  return std::find(items.begin(), items.end(), held_) != items.end();
}

ImageButton* Menu::itemAt(Vec2 world) const {
  const std::vector<Node*>& items = children();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {  // the item drawn on top first
    auto* item = dynamic_cast<ImageButton*>(*it);
    if (item && item->isVisible() && item->isEnabled() && contains(item, world)) return item;
  }
  return nullptr;
}

}  // namespace engine
