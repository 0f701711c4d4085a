/*
 * Gives the endless section frame its comparison slides by building their adapter for the frame's
 * slider.
 */
#include "learning/LearnCompare.h"

#include "learning/LearnCompareSliderAdapter.h"

LearnCompare* LearnCompare::create() { return engine::makeAutoreleased<LearnCompare>(); }

std::unique_ptr<SliderAdapter> LearnCompare::createAdapter(EndlessSlider& shownOn) {
  return std::make_unique<LearnCompareSliderAdapter>(&shownOn);
}
