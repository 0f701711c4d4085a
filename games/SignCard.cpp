/*
 * Builds a card as a background picture with its text fitted inside, and moves that card under a
 * finger. Both ways of creating one end in initWithType, which setSignedCardType runs again on a
 * live card after emptying it. A position set through setPosition also reaches the drag state, so
 * the two stay in step.
 */
#include "games/SignCard.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

const char* const kFont = "font/font.fnt";

struct CardLook {
  const char* background;
  engine::Vec2 labelAnchor;  // lifts the characters a little above the picture's centre
};

CardLook lookOf(SignedCardType type) {
  if (type == SignedCardType::Number) return {"games/background_figures.png", {0.5f, 0.65f}};
  // A face-down memory card must not look like an empty sign card.
  if (type == SignedCardType::Back) return {"games/card_back.png", {0.5f, 0.6f}};
  return {"games/background_signs.png", {0.5f, 0.6f}};
}

}  // namespace

SignCard* SignCard::create(SignedCardType type, std::string text) {
  return engine::makeAutoreleasedWith<SignCard>(&SignCard::initWithType, type, std::move(text));
}

SignCard* SignCard::create() { return create(SignedCardType::Question, "?"); }

bool SignCard::initWithType(SignedCardType type, std::string cardText) {
  if (!Node::init()) return false;
  signedCardType = type;
  text = std::move(cardText);
  // A card that changes face loses its answer mark too, so set it again after setSignedCardType.
  containAnswer = false;

  const CardLook look = lookOf(type);
  engine::Label* label = engine::Label::create(kFont, "", engine::TextAlignment::Left);
  label->setText(text);
  engine::Sprite* background = engine::Sprite::create(look.background);
  label->setAnchor(look.labelAnchor);

  const engine::Size size = background->contentSize();
  label->setPosition({size.width * 0.5f, size.height * 0.5f});
  const engine::Size labelSize = label->contentSize();
  // An empty label (the back of a card) has nothing to fit.
  if (labelSize.width > 0 && labelSize.height > 0) {
    // The tighter ratio wins, so the text keeps its proportions: on a 200 x 100 picture a 90 x 90
    // label gets min(2, 1) = 1.
    double scale = std::min(size.width * 0.9 / labelSize.width, size.height * 0.9 / labelSize.height);
    label->setScale(static_cast<float>(scale));
  }
  background->setPosition({size.width * 0.5f, size.height * 0.5f});
  background->addChild(label);
  addChild(background);
  setContentSize(size);
  return true;
}

void SignCard::setSignedCardType(SignedCardType type, std::string cardText) {
  // initWithType only adds children, so without this the old face would remain beside the new one.
  removeAllChildren();
  initWithType(type, std::move(cardText));
}

void SignCard::setPosition(engine::Vec2 position) {
  Node::setPosition(position);
  drag.follow(position);
}

float SignCard::radius() const { return dragRadius(*this); }

void SignCard::moveByDragStep(engine::Vec2 touchPoint, engine::Size visibleSize) {
  // Adding the finger's movement, not its position, keeps the card's offset from the finger: going
  // from (10, 10) to (14, 12) asks for a shift of (4, 2), before the limit to the visible area.
  drag.step(*this, keptInside(position() + (touchPoint - drag.fingerPoint), radius(), visibleSize), touchPoint);
}
