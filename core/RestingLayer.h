#pragma once
// The resting screen that ends play for the day once the daily time limit is reached: a
// sleeping moon, a short goodbye spoken in the child's language, and a button for
// grown-ups, whose gate lifts the limit for the rest of the day and goes home. Back goes
// home too; the games and sections come back here until the limit is lifted.

#include "core/AbstractGameLayer.h"

class ParentalGate;

class RestingLayer : public AbstractGameLayer {
 public:
  static RestingLayer* create();
  // When today's time is up, adds the play so far to the record, says goodbye and opens
  // the resting screen from screen; true when it did.
  static bool showIfTimeIsUp(AbstractGameLayer* screen);

  static constexpr const char* kGoodbyeSound = "phrases/rest/goodbye.mp3";
  static constexpr int kGrownUpsButtonTag = 3401;

  void doInit() override;
  void backKeyPressed() override;
  void onEnter() override;

 private:
  void openGate();
  void gateDecided(bool passed);

  ParentalGate* gate = nullptr;  // child while it is up
};
