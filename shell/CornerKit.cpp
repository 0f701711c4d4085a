/*
 * Turns string keys, shares and positions into finished nodes for the corner's pages. Texts are
 * looked up again at each call, so nothing here remembers the language. Bars are layered
 * rectangles painted back to front, with shares clamped to 0..1. The caller adds what it gets to
 * its own tree and must expect null from the label and switch makers; sameScale and menuOf skip
 * such nulls.
 */
#include "shell/CornerKit.h"

#include <algorithm>

#include "core/LocalizationManager.h"

namespace CornerKit {

namespace {

const char* const kFont = "font/common_48/font.fnt";
const engine::Color4 kTrack{0.94f, 0.87f, 0.75f, 1};
const engine::Color4 kInk{0.29f, 0.17f, 0.11f, 1};

engine::Color4 darker(engine::Color4 c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

void rectangle(engine::DrawNode* node, float x, float y, float w, float h, engine::Color4 fill, float border) {
  if (w <= 0 || h <= 0) return;
  node->addPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, border, kInk);
}

}  // namespace

std::string text(const char* key) { return LocalizationManager::getInstanse()->getStringForKey(key); }

std::string text(const char* key, const std::map<std::string, std::string>& values) {
  std::string result = text(key);
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    // The search resumes after the inserted value, so a value that contains its own {name} is not
    // replaced again and the loop ends.
    for (size_t at = result.find(mark); at != std::string::npos; at = result.find(mark, at + value.size()))
      result.replace(at, mark.size(), value);
  }
  return result;
}

engine::Label* label(const std::string& text, engine::Vec2 position, float height, engine::Vec2 anchor, float maxWidth) {
  engine::Label* label = engine::Label::create(kFont, text, engine::TextAlignment::Left);
  if (!label) return nullptr;
  label->setAnchor(anchor);
  label->setPosition(position);
  const engine::Size size = label->contentSize();
  // The font's line is its size; a label of several lines keeps each line that high.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // With height 30, two lines and a natural size of 400 by 96 the scale is 30 * 2 / 96 = 0.625.
  // That makes the label 250 wide, so a maxWidth of 200 lowers the scale to 200 / 400 = 0.5.
  float scale = size.height > 0 ? height * lines / size.height : 1;
  if (maxWidth > 0 && size.width * scale > maxWidth) scale = maxWidth / size.width;
  label->setScale(scale);
  return label;
}

void sameScale(const std::vector<engine::Label*>& labels) {
  // Zero marks that no label has been seen yet. Taking the smallest scale keeps each label within
  // the width it was shrunk to fit.
  float smallest = 0;
  for (engine::Label* each : labels)
    if (each && (smallest == 0 || each->scale() < smallest)) smallest = each->scale();
  for (engine::Label* each : labels)
    if (each) each->setScale(smallest);
}

engine::DrawNode* horizontalBar(float x, float y, float length, float thickness, float filled, float darkShare,
                                engine::Color4 colour) {
  engine::DrawNode* bar = engine::DrawNode::create();
  const float border = std::max(1.0f, thickness * 0.08f);
  rectangle(bar, x, y - thickness / 2, length, thickness, kTrack, border);
  const float full = length * std::clamp(filled, 0.0f, 1.0f);
  rectangle(bar, x, y - thickness / 2, full, thickness, colour, border);
  // Painted last, over the left end of the coloured part: length 200, filled 0.5 and darkShare 0.4
  // give 100 coloured, of which 40 are dark.
  rectangle(bar, x, y - thickness / 2, full * std::clamp(darkShare, 0.0f, 1.0f), thickness, darker(colour), border);
  return bar;
}

engine::DrawNode* verticalBar(float x, float y, float length, float thickness, float filled, float darkShare,
                              engine::Color4 colour) {
  engine::DrawNode* bar = engine::DrawNode::create();
  const float border = std::max(1.0f, thickness * 0.06f);
  const float full = length * std::clamp(filled, 0.0f, 1.0f);
  // The track is only as high as the filled part, but at least two borders: at thickness 50 the
  // border is 3, so an empty bar shows as a stub 6 high.
  rectangle(bar, x - thickness / 2, y, thickness, std::max(full, border * 2), kTrack, border);
  rectangle(bar, x - thickness / 2, y, thickness, full, colour, border);
  rectangle(bar, x - thickness / 2, y, thickness, full * std::clamp(darkShare, 0.0f, 1.0f), darker(colour), border);
  return bar;
}

engine::ImageButton* switchButton(bool on, engine::Vec2 position, float high, engine::ImageButton::Callback onClick) {
  const char* picture = on ? "corner/switch_on.png" : "corner/switch_off.png";
  engine::ImageButton* button = engine::ImageButton::create(picture, picture, std::move(onClick));
  if (!button) return nullptr;
  if (button->contentSize().height > 0) button->setScale(high / button->contentSize().height);
  button->setPosition(position);
  return button;
}

engine::Menu* menuOf(const std::vector<engine::ImageButton*>& buttons) {
  std::vector<engine::ImageButton*> present;
  for (engine::ImageButton* button : buttons)
    if (button) present.push_back(button);
  engine::Menu* menu = engine::Menu::create(present);
  // The buttons keep the page's coordinates only while the menu adds no offset of its own.
  menu->setPosition({0, 0});
  return menu;
}

}  // namespace CornerKit
