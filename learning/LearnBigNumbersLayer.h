#pragma once
// The two-digit numbers section: 89 slides from 11 to 99, the in-game menu and the strip
// of quick links on top. It opens on the slide shown last time. Back (or home) leads to
// a new main menu.

#include "learning/SlideSectionLayer.h"

class LearnBigNumbersLayer : public SlideSectionLayer {
 public:
  static LearnBigNumbersLayer* create();

  void doInit() override;
};
