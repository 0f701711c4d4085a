/*
 * Takes over from a play screen once the daily limit is reached and offers a way past it through
 * the parental gate. showIfTimeIsUp decides and opens; doInit builds the pictures, texts and
 * button; the button raises a gate whose answer comes back to gateDecided. While the gate pointer
 * is set, Back belongs to the gate.
 */
#include "core/RestingLayer.h"

#include "core/DailyLimit.h"
#include "core/LocalizationManager.h"
#include "core/ParentalGate.h"
#include "core/PlayTime.h"
#include "core/TextButton.h"
#include "core/Utils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

const int kGateZ = 10;

engine::Label* centred(const char* font, const std::string& text, engine::Vec2 position, float scale) {
  engine::Label* label = engine::Label::create(font, text, engine::TextAlignment::Center);
  if (!label) return nullptr;
  label->setAnchor({0.5f, 0.5f});
  label->setPosition(position);
  label->setScale(scale);
  return label;
}

}  // namespace

RestingLayer* RestingLayer::create() { return engine::makeAutoreleased<RestingLayer>(); }

bool RestingLayer::showIfTimeIsUp(AbstractGameLayer* screen) {
  // Comes before the checks, so the play up to now is in the record even when no resting screen
  // opens.
  PlayTime::flush();
  if (!screen || screen->isLeaving() || !DailyLimit::isReached()) return false;
  RestingLayer* rest = create();
  if (!rest) return false;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(rest);
  screen->openScene(scene, SceneTransitionDirection::FromRight);
  return true;
}

void RestingLayer::doInit() {
  const float W = visibleSize.width, H = visibleSize.height;
  LocalizationManager* texts = LocalizationManager::getInstanse();

  engine::Sprite* background = engine::Sprite::create("menu/background.png");
  background->setPosition({0.5f * W, 0.5f * H});
  background->setScale(scaleToCover(background));
  addChild(background, 0);

  engine::Sprite* sky = engine::Sprite::create("corner/rest.png");
  // Makes the picture half the screen high whatever its own size: 300 high on a screen of 800
  // gives 0.5 * 800 / 300, about 1.33.
  if (sky->contentSize().height > 0) sky->setScale(0.5f * H / sky->contentSize().height);
  sky->setPosition({0.5f * W, 0.56f * H});
  addChild(sky, 1);

  const char* font = "font/common_48/font.fnt";
  if (engine::Label* title = centred(font, texts->getStringForKey("REST_TITLE"), {0.5f * W, 0.91f * H}, 1.0f))
    addChild(title, 1);
  // The goodbye on a light card, so it reads well over the hills.
  engine::Sprite* card = engine::Sprite::create("games/substrate.png");
  const engine::Size cardSize = card->contentSize();
  if (cardSize.width > 0 && cardSize.height > 0) {
    // The two scales are independent, so the card fills its share of the screen even if its
    // picture is stretched.
    card->setScaleX(0.42f * W / cardSize.width);
    card->setScaleY(0.15f * H / cardSize.height);
  }
  card->setPosition({0.5f * W, 0.17f * H});
  addChild(card, 1);
  if (engine::Label* text = centred(font, texts->getStringForKey("REST_TEXT"), {0.5f * W, 0.17f * H}, 0.9f))
    addChild(text, 2);

  engine::ImageButton* grownUps =
      TextButton::create(texts->getStringForKey("CORNER_BUTTON"), 0.24f * W, false, [this](engine::ImageButton*) { openGate(); });
  grownUps->setTag(kGrownUpsButtonTag);
  grownUps->setAnchor({1, 0});
  grownUps->setPosition({0.98f * W, 0.02f * H});
  engine::Menu* menu = engine::Menu::create({grownUps});
  menu->setPosition({0, 0});
  addChild(menu, 2);
}

void RestingLayer::onEnter() {
  AbstractGameLayer::onEnter();
  Utils::playSound(kGoodbyeSound);
}

void RestingLayer::openGate() {
  if (gate || isLeaving()) return;
  // Null while the gates are locked: nothing appears then, and Back still goes home.
  gate = ParentalGate::create([this](bool passed) { gateDecided(passed); });
  if (gate) addChild(gate, kGateZ);
}

void RestingLayer::gateDecided(bool passed) {
  // The gate can be removed from inside its own outcome because it holds a reference to itself
  // during that call. Clearing the pointer afterwards lets the button open a new gate.
  if (gate) gate->removeFromParent();
  gate = nullptr;
  if (!passed) return;
  DailyLimit::liftForToday();
  goHome();
}

void RestingLayer::backKeyPressed() {
  if (gate) {
    // fail leads to gateDecided(false), which removes the gate; the resting screen stays.
    gate->fail();
    return;
  }
  goHome();
}
