/*
 * Shows the main menu and routes its taps. Two of the three main buttons toggle a panel of section
 * buttons, the third opens the games at once, and a lower row leads to the about screen and
 * switches the language. A section button's tag is the screen id that menuItemSelected hands to
 * openScreen, so the section tables drive both what the panels show and where they lead. The
 * panels share one place, so togglePanel hides one before showing the other; the main buttons'
 * fades double as its lock against further taps.
 */
#include "shell/MenuLayer.h"

#include <initializer_list>

#include "shell/AboutLayer.h"
#include "core/LocalizationManager.h"
#include "core/MenuDecoration.h"
#include "core/ScreenTable.h"
#include "core/Settings.h"
#include "shell/SubMenuPanel.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

const float kFadeSeconds = 0.2f;
const uint8_t kDimmedOpacity = 128;

// The tag is a ScreenTable id: it picks the screen a tap opens and the pictures prefetched when
// the panel is shown.
struct SectionButton {
  int tag;
  const char* normal;
  const char* pressed;
};

// Both section tables must keep exactly three entries: makePanel accepts no other length, and
// pictures() counts to 3 because the tables reach it as bare pointers.
const SectionButton kCountNumbersSections[] = {
    {ScreenTable::kLearnNumbers, "menu/main_button_1_1.png", "menu/main_button_1_1_push.png"},  // numbers
    {ScreenTable::kLearnDozens, "menu/main_button_1_2.png", "menu/main_button_1_2_push.png"},  // tens
    {ScreenTable::kLearnBigNumbers, "menu/main_button_1_3.png", "menu/main_button_1_3_push.png"},  // two-digit numbers
};

const SectionButton kMathOperationsSections[] = {
    {ScreenTable::kLearnAddition, "menu/main_button_2_1.png", "menu/main_button_2_1_push.png"},  // addition
    {ScreenTable::kLearnSubtraction, "menu/main_button_2_2.png", "menu/main_button_2_2_push.png"},  // subtraction
    {ScreenTable::kLearnCompare, "menu/main_button_2_3.png", "menu/main_button_2_3_push.png"},  // comparison
};

engine::Scene* sceneWith(engine::Node* screen) {
  engine::Scene* scene = engine::Scene::create();
  if (screen) scene->addChild(screen);
  return scene;
}

}  // namespace

MenuLayer* MenuLayer::create() { return engine::makeAutoreleased<MenuLayer>(); }

// Gathers 14 fixed paths and 12 from the section tables. The pictures of both languages are
// listed, since changeLanguage can swap them while the menu shows. A picture newly used in doInit
// must be added here by hand; a changed table entry is picked up by itself.
std::vector<std::string> MenuLayer::pictures() {
  std::vector<std::string> list = {
      "menu/background.png",   "menu/main_button_1.png",     "menu/main_button_1_push.png",
      "menu/main_button_2.png", "menu/main_button_2_push.png", "menu/main_button_3.png",
      "menu/main_button_3_push.png", "menu/button_about.png", "menu/button_about_pressed.png",
      "menu/panel.png",        "menu/en.png",                "menu/en_press.png",
      "menu/ru.png",           "menu/ru_press.png"};
  for (const SectionButton* sections : {kCountNumbersSections, kMathOperationsSections}) {
    for (int i = 0; i < 3; ++i) {
      list.push_back(sections[i].normal);
      list.push_back(sections[i].pressed);
    }
  }
  return list;
}

void MenuLayer::doInit() {
  const float w = visibleSize.width, h = visibleSize.height;

  engine::Sprite* background = engine::Sprite::create("menu/background.png");
  background->setPosition(engine::Vec2(0.5f * w, 0.5f * h));
  background->setScale(scaleToCover(background));

  countNumbersButton = engine::ImageButton::create("menu/main_button_1.png", "menu/main_button_1_push.png",
                                                   [this](engine::ImageButton* s) { selectedCountNumbersItem(s); });
  mathOperationsButton = engine::ImageButton::create("menu/main_button_2.png", "menu/main_button_2_push.png",
                                                     [this](engine::ImageButton* s) { selectedMathOperationsItem(s); });
  gamesButton = engine::ImageButton::create("menu/main_button_3.png", "menu/main_button_3_push.png",
                                            [this](engine::ImageButton* s) { selectedGamesItem(s); });

  engine::ImageButton* aboutButton =
      engine::ImageButton::create("menu/button_about.png", "menu/button_about_pressed.png",
                                  [this](engine::ImageButton* s) { selectedAboutItem(s); });
  engine::ImageButton* languageButton =
      engine::ImageButton::create(getCurrentLangeugeNameImage(), getCurrentPushLangeugeNameImage(),
                                  [this](engine::ImageButton* s) { changeLanguage(s); });

  // Must run before the addChild calls below, which take the panels it creates.
  initSubPanels();

  engine::Menu* mainRow = engine::Menu::create({countNumbersButton, mathOperationsButton, gamesButton});
  mainRow->arrangeInRow(30);
  mainRow->setPosition(engine::Vec2(0.5f * w, 0.75f * h));

  engine::Menu* bottomRow = engine::Menu::create({aboutButton, languageButton});
  bottomRow->arrangeInRow(40);
  bottomRow->setPosition(engine::Vec2(0.73f * w, 0.1f * h));

  addChild(background, 0);
  addChild(mainRow, 1);
  addChild(countNumbersPanel, 2);
  addChild(mathOperationsPanel, 2);
  addChild(bottomRow, 1);

  // Kept in a field because backKeyPressed offers it the Back key first.
  decoration = MenuDecoration::createOn(this);

  // The games are the likeliest next screen: their frame is decoded while the child looks.
  engine::TextureCache::shared().prefetch(ScreenTable::pictures(ScreenTable::kGameHost));
}

void MenuLayer::initSubPanels() {
  auto makePanel = [this](const SectionButton (&sections)[3]) {
    std::vector<engine::ImageButton*> buttons;
    for (const SectionButton& section : sections) {
      engine::ImageButton* button = engine::ImageButton::create(
          section.normal, section.pressed, [this](engine::ImageButton* s) { menuItemSelected(s); });
      button->setTag(section.tag);
      buttons.push_back(button);
    }
    SubMenuPanel* panel = SubMenuPanel::createWithMenuItems(buttons);
    panel->setPosition(getPanelPosition());
    return panel;
  };
  countNumbersPanel = makePanel(kCountNumbersSections);
  mathOperationsPanel = makePanel(kMathOperationsSections);
}

void MenuLayer::togglePanel(SubMenuPanel* opened, engine::ImageButton* openedButton, SubMenuPanel* other) {
  // A tap during the 0.2 second fade is dropped, so a quick double tap cannot open a panel and
  // close it again at once.
  if (isAnimationRunning()) return;
  if (other->isShowing()) other->hide();
  // A second tap on the same button closes the panel and brings all three buttons back to full
  // opacity.
  if (opened->isShowing()) {
    opened->hide();
    restoreMainButtonsOpacity();
    return;
  }
  opened->show();
  // The child is choosing one of the panel's sections: their first pictures are decoded meanwhile.
  for (const SectionButton& section : opened == countNumbersPanel ? kCountNumbersSections : kMathOperationsSections) {
    engine::TextureCache::shared().prefetch(ScreenTable::pictures(section.tag));
  }
  for (engine::ImageButton* button : {countNumbersButton, mathOperationsButton, gamesButton}) {
    // If the numbers panel is open and operations is tapped, the operations button rises from 128
    // to 255, the numbers button sinks to 128 and the games button stays at 128.
    button->runAction(engine::FadeTo::create(kFadeSeconds, button == openedButton ? 255 : kDimmedOpacity));
  }
}

void MenuLayer::selectedCountNumbersItem(engine::ImageButton*) {
  togglePanel(countNumbersPanel, countNumbersButton, mathOperationsPanel);
}

void MenuLayer::selectedMathOperationsItem(engine::ImageButton*) {
  togglePanel(mathOperationsPanel, mathOperationsButton, countNumbersPanel);
}

void MenuLayer::selectedGamesItem(engine::ImageButton*) {
  hideSubPanels();
  openScreen(ScreenTable::kGameHost, SceneTransitionDirection::FromRight);
}

void MenuLayer::selectedAboutItem(engine::ImageButton*) {
  hideSubPanels();
  openScene(sceneWith(AboutLayer::create()), SceneTransitionDirection::FromRight);
}

void MenuLayer::menuItemSelected(engine::ImageButton* sender) {
  // Sections are found by their button's tag; a section not built yet does nothing.
  openScreen(sender->tag(), SceneTransitionDirection::FromRight);
}

void MenuLayer::changeLanguage(engine::ImageButton* sender) {
  // The language changes before the pictures are made, because the name getters read the setting
  // again. With no default case, a third language would need a case here and a change in both
  // getters, which treat whatever is not English as Russian.
  switch (Settings::getCurrentLocal()) {
    case Local::English: LocalizationManager::changeLocalTo(Local::Russian); break;
    case Local::Russian: LocalizationManager::changeLocalTo(Local::English); break;
  }
  if (!sender) return;
  sender->setNormalImage(engine::Sprite::create(getCurrentLangeugeNameImage()));
  sender->setPressedImage(engine::Sprite::create(getCurrentPushLangeugeNameImage()));
}

// Back closes one thing at a time: the decoration, then an open panel, and with neither showing it
// ends the program. Unlike togglePanel, it does not wait for a running fade.
void MenuLayer::backKeyPressed() {
  if (decoration && decoration->backKeyPressed()) return;  // it lies above everything else
  restoreMainButtonsOpacity();
  if (countNumbersPanel->isShowing()) {
    countNumbersPanel->hide();
  } else if (mathOperationsPanel->isShowing()) {
    mathOperationsPanel->hide();
  } else {
    engine::Director::shared().end();
  }
}

engine::Vec2 MenuLayer::getPanelPosition() const {
  return engine::Vec2(0.5f * visibleSize.width, 0.38f * visibleSize.height);
}

// Looks only at the actions of the three main buttons, not at the panels. The fades of togglePanel
// and restoreMainButtonsOpacity both count, so closing a panel locks the buttons as opening one
// does.
bool MenuLayer::isAnimationRunning() const {
  for (engine::ImageButton* button : {countNumbersButton, mathOperationsButton, gamesButton}) {
    if (button->runningActionCount() > 0) return true;
  }
  return false;
}

void MenuLayer::restoreMainButtonsOpacity() {
  for (engine::ImageButton* button : {countNumbersButton, mathOperationsButton, gamesButton}) {
    button->runAction(engine::FadeTo::create(kFadeSeconds, 255));
  }
}

// Sets the resting look without fades, as both callers leave for another screen right after.
void MenuLayer::hideSubPanels() {
  for (engine::ImageButton* button : {countNumbersButton, mathOperationsButton, gamesButton}) {
    button->setOpacity(255);
  }
  countNumbersPanel->instantHide();
  mathOperationsPanel->instantHide();
}

// The picture shows the language in use, not the one a tap would bring. A path changed here must
// be changed in pictures() too.
std::string MenuLayer::getCurrentLangeugeNameImage() const {
  return Settings::getCurrentLocal() == Local::English ? "menu/en.png" : "menu/ru.png";
}

std::string MenuLayer::getCurrentPushLangeugeNameImage() const {
  return Settings::getCurrentLocal() == Local::English ? "menu/en_press.png" : "menu/ru_press.png";
}
