#pragma once
// The numbers section: the numbers 1 to 10 and then 0, one a slide, each with its digit,
// its raised fingers and a scene of things to colour in and count. Back, or home in the
// in-game menu, returns to the main menu.

#include <string>
#include <vector>

#include "core/AbstractGameLayer.h"

class LearnNumbersSliderAdapter;
class Slider;

class LearnNumbersLayer : public AbstractGameLayer {
 public:
  static constexpr int kSlideCount = 11;

  static LearnNumbersLayer* create();
  // What opening the section shows first: the slide of one and the slider's buttons.
  static std::vector<std::string> pictures();
  ~LearnNumbersLayer() override;  // deletes what leaving has not deleted yet

  void doInit() override;
  // Opens a new main menu and then lets go of the slides. A second call, or one in the
  // same frame as home, finds the section leaving and does nothing.
  void backKeyPressed() override;

 private:
  void deleteSlides();

  Slider* slider = nullptr;  // owned
  LearnNumbersSliderAdapter* sliderAdapter = nullptr;  // owned
};
