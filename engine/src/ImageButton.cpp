/*
 * A button made of a normal and an optional pressed picture, both child sprites of which one shows
 * at a time. The normal picture sets the button's size, and the pressed one is centred in it.
 * Whoever handles touches calls setPressed() to swap the pictures and activate() to run the
 * call-back.
 */
#include "engine/ImageButton.h"

namespace engine {

ImageButton* ImageButton::create(const std::string& normalPicture, const std::string& pressedPicture,
                                 Callback onClick) {
  return makeAutoreleased<ImageButton>(normalPicture, pressedPicture, std::move(onClick));
}

bool ImageButton::init(const std::string& normalPicture, const std::string& pressedPicture, Callback onClick) {
  if (!Node::init()) return false;
  setAnchor({0.5f, 0.5f});
  onClick_ = std::move(onClick);
  setNormalImage(Sprite::create(normalPicture));
  setPressedImage(Sprite::create(pressedPicture));
  return true;
}

namespace {
void centreIn(Sprite* sprite, Size size) {
  sprite->setAnchor({0.5f, 0.5f});
  sprite->setPosition({size.width * 0.5f, size.height * 0.5f});
}
}  // namespace

// Null is ignored, so the old picture stays. The same sprite again is ignored too, as it would
// otherwise be removed from the tree before being added back.
void ImageButton::setNormalImage(Sprite* sprite) {
  if (!sprite || sprite == normal_) return;
  if (normal_) removeChild(normal_);
  normal_ = sprite;
  addChild(normal_);
  setContentSize(normal_->contentSize());
  centreIn(normal_, contentSize());
  // The size may have changed with the new picture, so the pressed one must be centred anew.
  if (pressed_) centreIn(pressed_, contentSize());
  normal_->setOpacity(opacity());
  normal_->setVisible(!isPressed_ || !pressed_);
}

void ImageButton::setPressedImage(Sprite* sprite) {
  if (!sprite || sprite == pressed_) return;
  if (pressed_) removeChild(pressed_);
  pressed_ = sprite;
  addChild(pressed_);
  centreIn(pressed_, contentSize());
  pressed_->setOpacity(opacity());
  pressed_->setVisible(isPressed_);
  if (normal_) normal_->setVisible(!isPressed_);
}

// The pictures are separate nodes, so the value is passed on to both; the setters above do the
// same for a picture that arrives later.
void ImageButton::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  if (normal_) normal_->setOpacity(opacity);
  if (pressed_) pressed_->setOpacity(opacity);
}

void ImageButton::setPressed(bool pressed) {
  if (pressed == isPressed_) return;
  isPressed_ = pressed;
  // Without a pressed picture the normal one stays, so the button never vanishes.
  if (pressed_) pressed_->setVisible(pressed);
  if (normal_) normal_->setVisible(!pressed || !pressed_);
}

void ImageButton::activate() {
  if (!onClick_) return;
  // The call-back may remove this button or replace its own call-back.
  RefPtr<ImageButton> keepAlive(this);
  // A copy is called, so that replacing onClick_ during the call does not destroy the function
  // that is running.
  Callback onClick = onClick_;
  onClick(this);
}

}  // namespace engine
