#pragma once
// The numbers section: the numbers 1 to 10 and then 0, one a slide, each with its digit,
// its raised fingers and a scene of things to colour in and count. Back, or home in the
// in-game menu, returns to the main menu.

#include <string>
#include <vector>

#include "learning/SlideSectionLayer.h"

class LearnNumbersLayer : public SlideSectionLayer {
 public:
  static constexpr int kSlideCount = 11;

  static LearnNumbersLayer* create();
  // What opening the section shows first: the slide of one and the slider's buttons.
  static std::vector<std::string> pictures();

  void doInit() override;
};
