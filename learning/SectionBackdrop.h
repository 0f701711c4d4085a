#pragma once
// The games' scene of sky and hills, faded, behind a learning section's slides: the sections
// belong to the same world as the games, and the things and numbers stand out on it.

#include "engine/Sprite.h"

namespace SectionBackdrop {

constexpr const char* kPicture = "games/background.png";
constexpr uint8_t kOpacity = 110;

// The backdrop covering the visible screen, for the section's screen beneath its slides;
// null without its picture.
engine::Sprite* create();

}  // namespace SectionBackdrop
