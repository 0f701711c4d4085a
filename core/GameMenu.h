#pragma once
// The pull-out menu in the top-left corner of every screen but the main menu: an arrow
// tab that slides out a panel with sound, home and language buttons. Its host adds it
// above its content; home does what the host's Back key does.

#include <string>

#include "engine/Sprite.h"

namespace engine {
class ImageButton;
class Menu;
}  // namespace engine

class GameMenu : public engine::Sprite {
 public:
  static GameMenu* create();

  virtual int getMenuState() const;  // 0 open or opening, 1 closed or closing
  virtual void setMenuState(int state);

  bool init() override;

  void show();
  void hide();
  void menuItemClicked(engine::ImageButton* sender);  // the arrow, sound and home buttons
  void changeLanguage(engine::ImageButton* sender);

  std::string getSoundImage() const;
  std::string getCurrentLangeugeNameImage() const;

 private:
  void slidePanel(float sign);

  int menuState = 1;
  // All children, owned by the node tree.
  engine::ImageButton* arrowButton = nullptr;
  engine::ImageButton* languageButton = nullptr;
  engine::ImageButton* soundButton = nullptr;
  engine::ImageButton* homeButton = nullptr;
  engine::Sprite* panelBackground = nullptr;  // holds the three panel buttons
  engine::Menu* panelMenu = nullptr;  // the panel's buttons; deaf while the panel is closed
};
