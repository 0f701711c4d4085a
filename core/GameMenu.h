#pragma once
// The pull-out menu in the top-left corner of every screen but the main menu: an arrow
// tab that slides out a panel with sound, home and language buttons. Its host adds it
// above its content; home does what the host's Back key does.

#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {
class ColorLayer;
class ImageButton;
class Menu;
}  // namespace engine

class GameMenu : public engine::Sprite {
 public:
  // The tags of its buttons, by which tests and benchmarks find them.
  enum ButtonTag { kArrowTag = 1881, kLanguageTag = 1882, kSoundTag = 1883, kHomeTag = 1884 };

  static GameMenu* create();
  ~GameMenu() override;

  virtual int getMenuState() const;  // 0 open or opening, 1 closed or closing
  virtual void setMenuState(int state);

  bool init() override;

  void show();
  void hide();
  void menuItemClicked(engine::ImageButton* sender);  // the arrow, sound and home buttons
  void changeLanguage(engine::ImageButton* sender);

  std::string getSoundImage() const;
  std::string getCurrentLangeugeNameImage() const;

  // The yellow tab in the screen's corner, in world coordinates: all of it opens the
  // menu, so nothing a child moves may come to rest under it.
  engine::Rect tabWorldBox() const;

 private:
  void slidePanel(float sign);
  void dimBehind(bool dimmed);
  void listenToTheTabAndTheDimmedScreen();
  engine::Rect panelWorldBox() const;
  // Whether a touch at world point p, while the panel is open, closes it: on the tab, or
  // on the dimmed screen away from the panel.
  bool closesThePanel(engine::Vec2 p) const;

  int menuState = 1;
  // All children, owned by the node tree.
  engine::ImageButton* arrowButton = nullptr;
  engine::ImageButton* languageButton = nullptr;
  engine::ImageButton* soundButton = nullptr;
  engine::ImageButton* homeButton = nullptr;
  engine::Sprite* panelBackground = nullptr;  // holds the three panel buttons
  engine::Sprite* tab = nullptr;
  engine::ColorLayer* dim = nullptr;  // over the screen behind the open panel
  bool pressedToToggle = false;  // the touch under way began where letting go toggles the panel
  engine::Menu* panelMenu = nullptr;  // the panel's buttons; deaf while the panel is closed
};
