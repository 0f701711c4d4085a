// The desktop's keys: Escape is Back, both rows of digits type, Backspace and Enter (of
// the main block and of the keypad) take back and give the answer; other keys are not
// the game's.

#include <gtest/gtest.h>

#include "../../engine/src/platform/GameKeys.h"

namespace {

TEST(GameKeysTest, EachKeyTheGameAnswers) {
  using engine::Key;
  struct Case {
    SDL_Keycode code;
    std::optional<Key> key;
  } cases[] = {
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},     {SDLK_0, Key::Digit0},       {SDLK_5, Key::Digit5},
      {SDLK_9, Key::Digit9},       {SDLK_KP_0, Key::Digit0},      {SDLK_KP_1, Key::Digit1},    {SDLK_KP_7, Key::Digit7},
      {SDLK_KP_9, Key::Digit9},    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_KP_BACKSPACE, Key::Backspace},
      {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},   {SDLK_a, std::nullopt},      {SDLK_SPACE, std::nullopt},
      {SDLK_KP_PERIOD, std::nullopt}, {SDLK_F11, std::nullopt},   {SDLK_DELETE, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    EXPECT_EQ(engine::gameKey(c.code), c.key);
  }
}

}  // namespace
