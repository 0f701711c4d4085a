#pragma once
// A title and a text about the game in the current language, with our logo and name,
// over a faded background; it carries the in-game menu. Back returns to the main menu.
// The texts stay in the language they were made in until the screen is opened again.

#include "core/AbstractGameLayer.h"

class AboutLayer : public AbstractGameLayer {
 public:
  static AboutLayer* create();

  void doInit() override;
  void backKeyPressed() override;
};
