#pragma once
// A button made of two pictures: shown normally, and while a finger holds it.
// A menu decides when it is pressed; the call-back runs on a release inside it.

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class ImageButton : public Node {
 public:
  using Callback = std::function<void(ImageButton* sender)>;
  static ImageButton* create(const std::string& normalPicture, const std::string& pressedPicture,
                             Callback onClick);
  bool init(const std::string& normalPicture, const std::string& pressedPicture, Callback onClick);
  using Node::init;

  // Replaces a picture; the content size follows the normal picture.
  void setNormalImage(Sprite* sprite);
  void setPressedImage(Sprite* sprite);
  Sprite* normalImage() const { return normal_; }
  Sprite* pressedImage() const { return pressed_; }
  void setCallback(Callback onClick) { onClick_ = std::move(onClick); }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Opacity reaches both pictures, so a fading button fades as a whole.
  void setOpacity(uint8_t opacity) override;

  // Driven by the menu.
  void setPressed(bool pressed);
  bool isPressed() const { return isPressed_; }
  void activate();  // runs the call-back

 private:
  Sprite* normal_ = nullptr;   // child
  Sprite* pressed_ = nullptr;  // child
  Callback onClick_;
  bool enabled_ = true;
  bool isPressed_ = false;
};

}  // namespace engine
