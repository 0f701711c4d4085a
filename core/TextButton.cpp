/*
 * Builds a picture button, scales it to the asked width and lays a centred label over its face.
 * The label is a tagged child, and textOf finds the words again by that tag, so no separate record
 * of the text is kept.
 */
#include "core/TextButton.h"

#include <algorithm>

#include "engine/Label.h"

namespace TextButton {

namespace {

const char* const kFont = "font/common_48/font.fnt";
const int kTextTag = 3301;
const float kFaceWidth = 0.82f;   // of the picture: the card inside the frame
const float kFaceHeight = 0.5f;
const float kFaceCentreY = 0.56f;  // the frame's edge lies below the face

}  // namespace

engine::ImageButton* create(const std::string& text, float width, bool chosen, engine::ImageButton::Callback onClick) {
  engine::ImageButton* button = engine::ImageButton::create(chosen ? kChosenPicture : kPicture,
                                                            chosen ? kChosenPressedPicture : kPressedPicture,
                                                            std::move(onClick));
  if (!button) return nullptr;
  const engine::Size size = button->contentSize();
  if (size.width > 0) button->setScale(width / size.width);
  engine::Label* label = engine::Label::create(kFont, text, engine::TextAlignment::Center);
  if (label) {
    label->setTag(kTextTag);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width * 0.5f, size.height * kFaceCentreY});
    const engine::Size written = label->contentSize();
    // Starting at 1 means short text is never enlarged. A 400 by 100 picture leaves 328 by 50 for
    // text: a label of 656 by 40 gets 0.5 from its width, and its height, allowing 1.25, changes
    // nothing.
    float scale = 1.0f;
    if (written.width > 0) scale = std::min(scale, size.width * kFaceWidth / written.width);
    if (written.height > 0) scale = std::min(scale, size.height * kFaceHeight / written.height);
    label->setScale(scale);
    button->addChild(label, 1);
  }
  return button;
}

std::string textOf(const engine::ImageButton* button) {
  // A null button, no child with the tag or a child that is not a label all give an empty string.
  const auto* label = button ? dynamic_cast<const engine::Label*>(button->childWithTag(kTextTag)) : nullptr;
  return label ? label->text() : std::string();
}

}  // namespace TextButton
