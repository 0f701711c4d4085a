/*
 * Plugs the addition slides into the shared endless section by supplying their adapter, which
 * needs no slider.
 */
#include "learning/LearnAdditionLayer.h"

#include "learning/AdditionSliderAdapter.h"

LearnAdditionLayer* LearnAdditionLayer::create() { return engine::makeAutoreleased<LearnAdditionLayer>(); }

std::unique_ptr<SliderAdapter> LearnAdditionLayer::createAdapter(EndlessSlider&) {
  return std::make_unique<AdditionSliderAdapter>();
}
