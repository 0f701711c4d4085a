#pragma once
// A wide button with a line of text on its face, the kind the grown-ups' screens use: a
// teal frame, or a sun-yellow one for the option that is chosen. The text is drawn by the
// game over the picture and shrinks to fit the face.

#include <functional>
#include <string>

#include "engine/ImageButton.h"

namespace TextButton {

constexpr const char* kPicture = "corner/button.png";
constexpr const char* kPressedPicture = "corner/button_push.png";
constexpr const char* kChosenPicture = "corner/button_chosen.png";
constexpr const char* kChosenPressedPicture = "corner/button_chosen_push.png";

// A button scaled to width (design units) showing text; chosen gives the yellow frame.
engine::ImageButton* create(const std::string& text, float width, bool chosen,
                            engine::ImageButton::Callback onClick);
// The text a button made here shows.
std::string textOf(const engine::ImageButton* button);

}  // namespace TextButton
