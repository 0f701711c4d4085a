/*
 * Keeps one dot's number and whether it has been reached. The node's content size is that of the
 * scaled number, and getRectOfNumber builds the touch target from it, so the label must be made
 * before the dot is tested.
 */
#include "games/ConnectDotsPoint.h"

#include <cstdio>

namespace {

// The bold dark numerals of the cards, large enough to read across the table; a reached
// number fades back, so the next one to find stands out.
const char* const kNumberFont = "font/font.fnt";
constexpr float kNumberScale = 0.55f;
constexpr uint8_t kReachedOpacity = 110;

engine::Label* numberLabelIn(const std::string& text) {
  engine::Label* label = engine::Label::create(kNumberFont, text);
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
  numberLabel = numberLabelIn(numberString);
  const engine::Size label = numberLabel->contentSize();
  // A label's own size leaves out its scale: one of 60 x 40 makes a target of 33 x 22.
  setContentSize({label.width * kNumberScale, label.height * kNumberScale});
  addChild(numberLabel);
}

void ConnectDotsPoint::setCheck(bool reached) {
  check = reached;
  // The faded label is made once; a repeated call stops here.
  if (!reached || reachedNumberLabel) return;
  if (numberLabel) numberLabel->removeFromParent();
  // The parent held the label, so the pointer must not outlive its removal.
  numberLabel = nullptr;
  reachedNumberLabel = numberLabelIn(numberString);
  reachedNumberLabel->setOpacity(kReachedOpacity);
  addChild(reachedNumberLabel);
}

engine::Rect ConnectDotsPoint::getRectOfNumber() const {
  return engine::Rect(position().x, position().y, contentSize().width, contentSize().height);
}
