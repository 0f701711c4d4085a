#pragma once
// A title and a text about the game in the current language, with our logo and name,
// over a faded background; it carries the in-game menu. Back returns to the main menu.
// The texts stay in the language they were made in until the screen is opened again.
// A button for grown-ups puts up the grown-ups' gate, which opens the grown-ups' corner.

#include "core/AbstractGameLayer.h"

class ParentalGate;

class AboutLayer : public AbstractGameLayer {
 public:
  static AboutLayer* create();
  static constexpr int kGrownUpsButtonTag = 3402;
  AbstractGameLayer* createAgain() const override { return create(); }

  void doInit() override;
  void backKeyPressed() override;

 private:
  void openGate();
  void gateDecided(bool passed);

  ParentalGate* gate = nullptr;  // child while it is up
};
