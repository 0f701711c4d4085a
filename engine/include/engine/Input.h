#pragma once
// Touches and keys as plain values, and the listeners that receive them.
// One finger at a time: the mouse acts as that finger on the desktop.

#include <functional>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 location;          // in the scene's (world) coordinates, design units
  Vec2 previousLocation;  // where the previous event of this touch was
  Vec2 startLocation;     // where it went down
};

// Asked in drawing order from the top: the node drawn above is asked first. A listener
// claims a touch by returning true from onBegan; it then gets the moves and the end.
// A swallowing listener that claims a touch hides it from the listeners below.
struct TouchListener {
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallowsTouches = false;
};

// Escape on a keyboard and the platform's Back button share one code. The digits (of the
// main row and of the keypad alike), Backspace and Enter are for typing answers.
// Mute switches the sound off and on again (M, or the keyboard's mute key).
enum class Key { Back, Other, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Backspace, Enter, Mute };

// 0 to 9 for a digit key, -1 for any other.
inline int digitOfKey(Key key) {
  const int offset = static_cast<int>(key) - static_cast<int>(Key::Digit0);
  return offset >= 0 && offset <= 9 ? offset : -1;
}
inline Key keyOfDigit(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

}  // namespace engine
