/*
 * Plugs the comparison slides into the shared endless section by supplying their adapter for the
 * given slider.
 */
#include "learning/LearnCompare.h"

#include "learning/LearnCompareSliderAdapter.h"

LearnCompare* LearnCompare::create() { return engine::makeAutoreleased<LearnCompare>(); }

std::unique_ptr<SliderAdapter> LearnCompare::createAdapter(EndlessSlider& slider) {
  return std::make_unique<LearnCompareSliderAdapter>(&slider);
}
