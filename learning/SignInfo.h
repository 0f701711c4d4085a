#pragma once
// The operator of an example as it is written and as it is spoken.

#include <string>

struct SignInfo {
  std::string signText;   // "+" or "-"
  std::string signSound;  // "signs/plus.mp3" or "signs/minus.mp3"
};
