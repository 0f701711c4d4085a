#pragma once
// A card of the compare-numbers task: one of the two numbers, the question mark between
// them, or a comparison sign the child drags home and away. A card of its own kind, so the
// task's cards are told apart from the others by their class in the headless tree dumps.

#include <string>

#include "games/SignCard.h"

class MaxOrMinNumberSignCard : public SignCard {
 public:
  static MaxOrMinNumberSignCard* create(SignedCardType type, std::string text);
};
