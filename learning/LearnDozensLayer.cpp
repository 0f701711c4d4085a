/*
 * Keeps the slider and its adapter first, then connects them through slider() and adapter(), and
 * adds the slides and menu last.
 */
#include "learning/LearnDozensLayer.h"

#include "learning/LearnDozensSliderAdapter.h"
#include "learning/Slider.h"

LearnDozensLayer* LearnDozensLayer::create() { return engine::makeAutoreleased<LearnDozensLayer>(); }

void LearnDozensLayer::doInit() {
  keepSlides(std::make_unique<Slider>(LearnDozensSliderAdapter::kSlideCount), std::make_unique<LearnDozensSliderAdapter>());
  slider()->setAdapter(adapter());
  addSlidesAndMenu(true);
}
