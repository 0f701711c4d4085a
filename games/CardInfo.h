#pragma once
// One card of a task before it is made: what it shows and the node tag it gets.

#include <string>

#include "games/SignCard.h"

struct CardInfo {
  CardInfo(SignedCardType type_, std::string text_, int tag_) : type(type_), text(std::move(text_)), tag(tag_) {}

  SignedCardType type;
  std::string text;
  int tag;
};
