#include "core/GameMenu.h"

#include <algorithm>
#include <cmath>

#include "core/AbstractGameLayer.h"
#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/ImageButton.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"

namespace {

enum MenuState { kOpen = 0, kClosed = 1 };

const float kSlideSeconds = 0.25f;
const float kSmallButtonScale = 0.7f;
const char* const kArrowPicture = "gamemenu/arrow.png";
const char* const kHomePicture = "gamemenu/panel_home_bigger_canvas.png";
const engine::Vec2 kTopLeft(0, 1);
// How dark the screen behind the open panel grows.
const uint8_t kDimOpacity = 110;

engine::Rect worldBoxOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  const engine::Vec2 a = node->convertToWorld({0, 0}), b = node->convertToWorld({size.width, size.height});
  return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Sets both states to the same picture, so a button looks alike pressed or not.
void replacePictures(engine::ImageButton* button, const std::string& picture) {
  button->setNormalImage(engine::Sprite::create(picture));
  button->setPressedImage(engine::Sprite::create(picture));
}

}  // namespace

GameMenu* GameMenu::create() { return engine::makeAutoreleased<GameMenu>(); }

GameMenu::~GameMenu() { engine::NotificationCenter::shared().removeAllObservations(this); }

int GameMenu::getMenuState() const { return menuState; }

void GameMenu::setMenuState(int state) { menuState = state; }

bool GameMenu::init() {
  if (!engine::Sprite::init()) return false;

  auto clicked = [this](engine::ImageButton* sender) { menuItemClicked(sender); };
  arrowButton = engine::ImageButton::create(kArrowPicture, kArrowPicture, clicked);
  soundButton = engine::ImageButton::create(getSoundImage(), getSoundImage(), clicked);
  homeButton = engine::ImageButton::create(kHomePicture, kHomePicture, clicked);
  languageButton = engine::ImageButton::create(getCurrentLangeugeNameImage(), getCurrentLangeugeNameImage(),
                                               [this](engine::ImageButton* sender) { changeLanguage(sender); });
  panelBackground = engine::Sprite::create("gamemenu/panel_background.png");
  tab = engine::Sprite::create("gamemenu/arrow_back.png");
  dim = engine::ColorLayer::create(engine::Color3::black(), 0);
  if (!arrowButton || !soundButton || !homeButton || !languageButton || !panelBackground || !tab || !dim) return false;
  arrowButton->setTag(kArrowTag);
  soundButton->setTag(kSoundTag);
  homeButton->setTag(kHomeTag);
  homeButton->setScale(kSmallButtonScale);
  languageButton->setTag(kLanguageTag);
  languageButton->setScale(kSmallButtonScale);

  engine::Menu* arrowMenu = engine::Menu::create({arrowButton});
  panelMenu = engine::Menu::create({soundButton, homeButton, languageButton});
  if (!arrowMenu || !panelMenu) return false;
  arrowMenu->setPosition(engine::Vec2(0, 0));
  arrowMenu->setAnchor(kTopLeft);
  panelMenu->setPosition(engine::Vec2(0, 0));
  panelMenu->setAnchor(kTopLeft);

  // Later children draw above: the tab and the arrow lie over the panel, which lies over
  // the dimmed screen.
  addChild(dim);
  addChild(panelBackground);
  addChild(tab);
  addChild(arrowMenu);
  panelBackground->addChild(panelMenu);

  const engine::Size panel = panelBackground->contentSize();
  soundButton->setPosition(engine::Vec2(0.77f * panel.width, 0.72f * panel.height));
  homeButton->setPosition(engine::Vec2(0.55f * panel.width, 0.42f * panel.height));
  languageButton->setPosition(engine::Vec2(0.25f * panel.width, 0.22f * panel.height));
  arrowButton->setPosition(engine::Vec2(0.18f * panel.width, -0.18f * panel.height));

  panelBackground->setAnchor(kTopLeft);
  setAnchor(kTopLeft);
  tab->setAnchor(kTopLeft);
  const float visibleHeight = engine::Director::shared().visibleSize().height;
  setPosition(engine::Vec2(0, visibleHeight));
  dim->setPosition(engine::Vec2(0, -visibleHeight));  // the whole screen, from the menu's corner
  dim->setVisible(false);
  listenToTheTabAndTheDimmedScreen();
  // The sound may also be switched from the keyboard.
  engine::NotificationCenter::shared().addObserver(this, Utils::kSoundSwitched, [this](engine::Object*) {
    replacePictures(soundButton, getSoundImage());
  });

  menuState = kClosed;
  // Closed, the panel's buttons lie under the tab or off screen, where a tap must not
  // reach them: a child touching the corner would leave the screen unseen.
  panelMenu->setEnabled(false);
  // Closed, only the quarter of the panel nearest the corner is on screen.
  panelBackground->setPosition(panelBackground->position() +
                               engine::Vec2(-0.5f * panel.width, 0.5f * panel.height));
  return true;
}

void GameMenu::show() {
  setMenuState(kOpen);
  panelMenu->setEnabled(true);
  arrowButton->runAction(engine::RotateTo::create(kSlideSeconds, -180));
  slidePanel(+1);
  dimBehind(true);
}

void GameMenu::hide() {
  setMenuState(kClosed);
  panelMenu->setEnabled(false);
  arrowButton->runAction(engine::RotateTo::create(kSlideSeconds, 0));
  slidePanel(-1);
  dimBehind(false);
}

void GameMenu::dimBehind(bool dimmed) {
  dim->stopAllActions();
  if (dimmed) {
    dim->setVisible(true);
    dim->runAction(engine::FadeTo::create(kSlideSeconds, kDimOpacity));
  } else {
    // Hidden once clear, so a closed menu draws nothing over the screen.
    dim->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kSlideSeconds, 0), engine::CallBack::create([this] { dim->setVisible(false); })}));
  }
}

// The buttons take their own touches first; this listener, on the menu itself, gets what
// they leave. Closed, it takes the touches on the tab beside the arrow; open, it takes
// every touch, so nothing behind the dimmed screen answers until the panel closes.
void GameMenu::listenToTheTabAndTheDimmedScreen() {
  engine::TouchListener listener;
  listener.onBegan = [this](const engine::Touch& touch) {
    if (getMenuState() == kOpen) {
      pressedToToggle = closesThePanel(touch.location);
      return true;
    }
    pressedToToggle = tabWorldBox().contains(touch.location);
    return pressedToToggle;
  };
  listener.onEnded = [this](const engine::Touch& touch) {
    if (!pressedToToggle) return;
    pressedToToggle = false;
    if (getMenuState() == kOpen) {
      if (closesThePanel(touch.location)) hide();
    } else if (tabWorldBox().contains(touch.location)) {
      show();
    }
  };
  listener.onCancelled = [this](const engine::Touch&) { pressedToToggle = false; };
  listener.swallowsTouches = true;
  setTouchListener(listener);
}

engine::Rect GameMenu::tabWorldBox() const { return worldBoxOf(tab); }

engine::Rect GameMenu::panelWorldBox() const { return worldBoxOf(panelBackground); }

bool GameMenu::closesThePanel(engine::Vec2 p) const {
  return tabWorldBox().contains(p) || !panelWorldBox().contains(p);
}

void GameMenu::slidePanel(float sign) {
  // Relative moves add up, so a tap during a slide reverses it and the panel still ends
  // in the open or closed place.
  const engine::Size panel = panelBackground->contentSize();
  // Opening moves right and down. A 400 by 300 panel goes (200, -150) on show() and (-200, 150) on
  // hide(), which cancel out even when the two slides overlap.
  panelBackground->runAction(
      engine::MoveBy::create(kSlideSeconds, engine::Vec2(sign * 0.5f * panel.width, -sign * 0.5f * panel.height)));
}

void GameMenu::menuItemClicked(engine::ImageButton* sender) {
  switch (sender->tag()) {
    case kArrowTag:
      if (getMenuState() == kClosed) {
        show();
      } else if (getMenuState() == kOpen) {
        hide();
      }
      break;
    case kSoundTag:
      Utils::switchSound();  // the button follows through the notification
      break;
    case kHomeTag:
      AbstractGameLayer::stopAllSounds();
      if (auto* host = dynamic_cast<AbstractGameLayer*>(parent())) host->backKeyPressed();
      break;
    default:
      break;
  }
}

void GameMenu::changeLanguage(engine::ImageButton*) {
  switch (Settings::getCurrentLocal()) {
    case Local::English: LocalizationManager::changeLocalTo(Local::Russian); break;
    case Local::Russian: LocalizationManager::changeLocalTo(Local::English); break;
  }
  // Has to follow the switch, since the picture name is read from the language just stored.
  replacePictures(languageButton, getCurrentLangeugeNameImage());
}

std::string GameMenu::getSoundImage() const {
  return Settings::isSoundEnabled() ? "gamemenu/panel_sound_bigger_canvas.png"
                                    : "gamemenu/panel_no_sound_bigger_canvas.png";
}

std::string GameMenu::getCurrentLangeugeNameImage() const {
  return Settings::getCurrentLocal() == Local::English ? "gamemenu/bar_language-eng.png"
                                                       : "gamemenu/bar_language-ru.png";
}
