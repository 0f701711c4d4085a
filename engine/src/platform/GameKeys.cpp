/*
 * Translates SDL key codes into game keys, trying the two contiguous digit ranges before a switch
 * over the single keys.
 */
#include "platform/GameKeys.h"

namespace engine {

std::optional<Key> gameKey(SDL_Keycode code) {
  if (code >= SDLK_0 && code <= SDLK_9) return keyOfDigit(code - SDLK_0);
  // Keypad 0 follows 9 in SDL's numbering, hence its own case below; SDLK_KP_3 gives 1 + 2 = 3.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return keyOfDigit(1 + (code - SDLK_KP_1));
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_KP_0:
      return Key::Digit0;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_m:
    case SDLK_AUDIOMUTE:
      return Key::Mute;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
