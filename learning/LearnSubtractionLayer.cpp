/*
 * Ties the endless section to its subtraction slides.
 */
#include "learning/LearnSubtractionLayer.h"

#include "learning/SubtractionSliderAdapter.h"

LearnSubtractionLayer* LearnSubtractionLayer::create() { return engine::makeAutoreleased<LearnSubtractionLayer>(); }

// The caller owns the new adapter, which gets no reference to the slider.
std::unique_ptr<SliderAdapter> LearnSubtractionLayer::createAdapter(EndlessSlider&) {
  return std::make_unique<SubtractionSliderAdapter>();
}
