#pragma once
// The desktop's keys as the game's: Escape (and the Back key of some keyboards) is Back;
// the digits of the main row and of the keypad, Backspace and Enter type answers.

#include <SDL.h>

#include <optional>

#include "engine/Input.h"

namespace engine {

// Nothing for a key the game does not answer.
std::optional<Key> gameKey(SDL_Keycode code);

}  // namespace engine
