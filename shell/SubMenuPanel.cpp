#include "shell/SubMenuPanel.h"

#include "engine/Actions.h"
#include "engine/ImageButton.h"
#include "engine/Menu.h"

namespace {

const float kFadeSeconds = 0.2f;
const float kButtonGap = 20;

}  // namespace

SubMenuPanel* SubMenuPanel::createWithMenuItems(const std::vector<engine::ImageButton*>& items) {
  return engine::makeAutoreleased<SubMenuPanel>(items);
}

bool SubMenuPanel::init(const std::vector<engine::ImageButton*>& items) {
  // Without its picture the panel is an empty node that still holds and fades its buttons.
  if (!initWithPicture("menu/panel.png") && !engine::Sprite::init()) return false;
  engine::Menu* menu = engine::Menu::create(items);
  if (!menu) return false;
  menu->arrangeInRow(kButtonGap);
  menu->setPosition(engine::Vec2(contentSize().width / 2, contentSize().height / 2));
  addChild(menu);
  instantHide();
  return true;
}

void SubMenuPanel::setOpacity(uint8_t opacity) {
  engine::Sprite::setOpacity(opacity);
  // The menu keeps opacity to itself, so its buttons are reached through it.
  for (engine::Node* child : children()) {
    child->setOpacity(opacity);
    if (dynamic_cast<engine::Menu*>(child)) {
      for (engine::Node* button : child->children()) button->setOpacity(opacity);
    }
  }
}

void SubMenuPanel::setVisible(bool visible) {
  engine::Sprite::setVisible(visible);
  for (engine::Node* child : children()) child->setVisible(visible);
}

// A panel the child can see is showing, also while it fades in: Back then closes it
// rather than ending the program under the child's eyes.
bool SubMenuPanel::isShowing() const { return isVisible(); }

void SubMenuPanel::show() {
  stopAllActions();  // a fade the other way, still running, would fight this one
  setVisible(true);
  runAction(engine::FadeIn::create(kFadeSeconds));
}

void SubMenuPanel::hide() {
  stopAllActions();
  setVisible(true);
  runAction(engine::Sequence::create(
      {engine::FadeOut::create(kFadeSeconds), engine::CallBack::create([this] { onFadeOutCompleted(); })}));
}

void SubMenuPanel::instantHide() {
  stopAllActions();
  setVisible(false);
  setOpacity(0);
}

void SubMenuPanel::onFadeOutCompleted() { setVisible(false); }
