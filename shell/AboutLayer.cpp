#include "shell/AboutLayer.h"

#include <string>

#include "core/GameMenu.h"
#include "core/LocalizationManager.h"
#include "core/ParentalGate.h"
#include "core/TextButton.h"
#include "shell/GrownUpsCorner.h"
#include "shell/MenuLayer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/LaunchDescription.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// The tables write "{version}" where the program's own version goes, so the screen says
// what --version and the package say.
std::string withVersion(std::string text) {
  const std::string mark = "{version}";
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), engine::launchDescription().version);
  return text;
}

const char* const kCommonFont = "font/common_48/font.fnt";
const uint8_t kBackgroundOpacity = 150;
const char* const kCardPicture = "logo/about_card.png";
const float kCardMargin = 0.12f;  // of the height, the card's room round the text
const int kGateZ = 10;

// Anchors the label at its middle, so position is the centre of the text whatever its length.
// Returns null when the label cannot be made, and doInit then leaves that piece out.
engine::Label* centredLabel(const std::string& font, const std::string& text, engine::Vec2 position, float scale) {
  engine::Label* label = engine::Label::create(font, text, engine::TextAlignment::Left);
  if (!label) return nullptr;
  label->setAnchor(engine::Vec2(0.5f, 0.5f));
  label->setPosition(position);
  label->setScale(scale);
  return label;
}

}  // namespace

AboutLayer* AboutLayer::create() { return engine::makeAutoreleased<AboutLayer>(); }

void AboutLayer::doInit() {
  const float w = visibleSize.width, h = visibleSize.height;
  LocalizationManager* texts = LocalizationManager::getInstanse();

  engine::Sprite* background = engine::Sprite::create("games/background.png");
  background->setOpacity(kBackgroundOpacity);
  background->setPosition(engine::Vec2(0.5f * w, 0.5f * h));
  background->setScale(scaleToCover(background));

  engine::Label* title = centredLabel(texts->getStringForKey("ABOUT_TITLE_PATH"), texts->getStringForKey("ABOUT_TITLE"),
                                      engine::Vec2(0.5f * w, 0.85f * h), 0.5f);
  engine::Label* text =
      centredLabel(kCommonFont, texts->getStringForKey("ABOUT_TEXT"), engine::Vec2(0.5f * w, 0.5f * h), 0.7f);
  // The text stands on a light card, so no line of the hills runs through its words.
  engine::Sprite* card = text ? engine::Sprite::create(kCardPicture) : nullptr;
  if (card && card->contentSize().width > 0 && card->contentSize().height > 0) {
    const engine::Size words = text->boundingBox().size;
    card->setPosition(text->position());
    card->setScaleX((words.width + kCardMargin * h) / card->contentSize().width);
    card->setScaleY((words.height + kCardMargin * h) / card->contentSize().height);
  }

  // The emblem in the language shown, as the splash's title is.
  engine::Sprite* logo = engine::Sprite::create(texts->getStringForKey("ABOUT_LOGO"));
  logo->setPosition(engine::Vec2(0.25f * w, 0.1f * h));
  logo->setScale(0.5f);

  // There is no web site: the game's own name and version, in the language shown, stand in for the address.
  engine::Label* webAddress = centredLabel(kCommonFont, withVersion(texts->getStringForKey("ABOUT_NAME_AND_VERSION")),
                                           engine::Vec2(0.8f * w, 0.1f * h), 0.6f);

  addChild(background, 0);
  if (card) addChild(card, 1);
  for (engine::Node* piece : {static_cast<engine::Node*>(title), static_cast<engine::Node*>(text),
                              static_cast<engine::Node*>(logo), static_cast<engine::Node*>(webAddress)}) {
    if (piece) addChild(piece, 1);
  }
  // Where a parent looks: the way into the grown-ups' corner, between the logo and our name.
  engine::ImageButton* grownUps = TextButton::create(texts->getStringForKey("CORNER_BUTTON"), 0.2f * w, false,
                                                     [this](engine::ImageButton*) { openGate(); });
  if (grownUps) {
    grownUps->setTag(kGrownUpsButtonTag);
    grownUps->setPosition(engine::Vec2(0.53f * w, 0.1f * h));
    engine::Menu* menu = engine::Menu::create({grownUps});
    menu->setPosition(engine::Vec2(0, 0));
    addChild(menu, 1);
  }
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
}

void AboutLayer::openGate() {
  if (gate || isLeaving()) return;
  gate = ParentalGate::create([this](bool passed) { gateDecided(passed); });
  if (gate) addChild(gate, kGateZ);
}

void AboutLayer::gateDecided(bool passed) {
  if (gate) gate->removeFromParent();
  gate = nullptr;
  if (!passed) return;
  engine::Scene* scene = engine::Scene::create();
  if (GrownUpsCorner* corner = GrownUpsCorner::create()) scene->addChild(corner);
  openScene(scene, SceneTransitionDirection::FromRight);
}

void AboutLayer::backKeyPressed() {
  if (gate) {
    gate->fail();
    return;
  }
  engine::Scene* scene = engine::Scene::create();
  if (engine::Node* menu = MenuLayer::create()) scene->addChild(menu);
  openScene(scene, SceneTransitionDirection::FromLeft);
}
