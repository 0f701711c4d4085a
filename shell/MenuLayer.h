#pragma once
// The home screen: three main buttons (counting, arithmetic, games), two panels of
// section buttons that the first two open, the about and language buttons, and whatever
// decoration start-up registers for it (the apps shelf). Back goes to the decoration
// first, then closes an open panel, or ends the application when nothing is open.

#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "engine/Geometry.h"

namespace engine {
class ImageButton;
}  // namespace engine
class MenuDecoration;
class SubMenuPanel;

class MenuLayer : public AbstractGameLayer {
 public:
  static MenuLayer* create();
  AbstractGameLayer* createAgain() const override { return create(); }
  // The pictures of the menu as it opens, for the splash to have decoded ahead.
  static std::vector<std::string> pictures();

  void doInit() override;
  void backKeyPressed() override;

  void initSubPanels();
  void selectedCountNumbersItem(engine::ImageButton* sender);
  void selectedMathOperationsItem(engine::ImageButton* sender);
  void selectedGamesItem(engine::ImageButton* sender);
  void selectedAboutItem(engine::ImageButton* sender);
  void changeLanguage(engine::ImageButton* sender);
  void menuItemSelected(engine::ImageButton* sender);  // the six section buttons, by tag

  engine::Vec2 getPanelPosition() const;
  // True while a main button fades; taps on the main buttons wait for it.
  bool isAnimationRunning() const;
  void restoreMainButtonsOpacity();
  void hideSubPanels();
  std::string getCurrentLangeugeNameImage() const;
  std::string getCurrentPushLangeugeNameImage() const;

 private:
  // Opens or closes opened; closes other first. The opened panel's button stays bright.
  void togglePanel(SubMenuPanel* opened, engine::ImageButton* openedButton, SubMenuPanel* other);

  // All children, owned by the node tree.
  engine::ImageButton* countNumbersButton = nullptr;
  engine::ImageButton* mathOperationsButton = nullptr;
  engine::ImageButton* gamesButton = nullptr;
  SubMenuPanel* countNumbersPanel = nullptr;
  SubMenuPanel* mathOperationsPanel = nullptr;
  MenuDecoration* decoration = nullptr;  // the apps shelf, when one is registered; a child
};
