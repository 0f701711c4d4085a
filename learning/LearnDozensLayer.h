#pragma once
// The tens section: ten slides from 10 to 100 and the in-game menu. Back (or home) leads
// to a new main menu.

#include "learning/SlideSectionLayer.h"

class LearnDozensLayer : public SlideSectionLayer {
 public:
  static LearnDozensLayer* create();

  void doInit() override;
};
