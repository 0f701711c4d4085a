#pragma once
// The panel of section buttons under the main menu's row. It fades in and out, and its
// opacity and visibility reach its buttons. It counts as showing while it is visible.

#include <vector>

#include "engine/Sprite.h"

namespace engine {
class ImageButton;
}  // namespace engine

class SubMenuPanel : public engine::Sprite {
 public:
  static SubMenuPanel* createWithMenuItems(const std::vector<engine::ImageButton*>& items);
  bool init(const std::vector<engine::ImageButton*>& items);
  using engine::Sprite::init;

  void setOpacity(uint8_t opacity) override;
  void setVisible(bool visible) override;

  bool isShowing() const;  // visible: fading in, shown, or fading out
  void show();
  void hide();
  void instantHide();
  void onFadeOutCompleted();
};
