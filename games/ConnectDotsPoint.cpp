#include "games/ConnectDotsPoint.h"

#include <cstdio>

namespace {

const char* const kUnreachedFont = "font/common_48_red/font.fnt";
const char* const kReachedFont = "font/common_48_gray/font.fnt";
constexpr float kNumberScale = 0.6f;

engine::Label* numberLabelIn(const char* font, const std::string& text) {
  engine::Label* label = engine::Label::create(font, text);
  label->setAnchor({0.5f, 0.5f});
  label->setScale(kNumberScale);
  return label;
}

}  // namespace

ConnectDotsPoint* ConnectDotsPoint::create(float x, float y, int number) {
  return engine::makeAutoreleasedWith<ConnectDotsPoint>(&ConnectDotsPoint::initWithStartPoint, x, y, number);
}

bool ConnectDotsPoint::initWithStartPoint(float x, float y, int pointNumber) {
  if (!Node::init()) return false;
  check = false;
  number = pointNumber;
  char text[16];
  std::snprintf(text, sizeof text, "%i", number);
  numberString = text;
  setPosition({x, y});
  addNumberToScreen();
  return true;
}

void ConnectDotsPoint::addNumberToScreen() {
  numberLabel = numberLabelIn(kUnreachedFont, numberString);
  setContentSize(numberLabel->contentSize());
  addChild(numberLabel);
}

void ConnectDotsPoint::setCheck(bool reached) {
  check = reached;
  if (!reached || reachedNumberLabel) return;
  if (numberLabel) numberLabel->removeFromParent();
  numberLabel = nullptr;
  reachedNumberLabel = numberLabelIn(kReachedFont, numberString);
  addChild(reachedNumberLabel);
}

engine::Rect ConnectDotsPoint::getRectOfNumber() const {
  return engine::Rect(position().x, position().y, contentSize().width, contentSize().height);
}
