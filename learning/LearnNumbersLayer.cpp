/*
 * Sets up the numbers slides and lists the pictures needed first, slide 0's followed by the
 * slider's own.
 */
#include "learning/LearnNumbersLayer.h"

#include "learning/LearnNumbersSliderAdapter.h"
#include "learning/Slider.h"

LearnNumbersLayer* LearnNumbersLayer::create() { return engine::makeAutoreleased<LearnNumbersLayer>(); }

std::vector<std::string> LearnNumbersLayer::pictures() {
  std::vector<std::string> all = LearnNumbersSliderAdapter::picturesOfSlide(0);
  for (const std::string& button : Slider::pictures()) all.push_back(button);
  return all;
}

void LearnNumbersLayer::doInit() {
  // The adapter takes a bare pointer to the slider, so the slider is made first and its pointer
  // read before the move empties shown.
  auto shown = std::make_unique<Slider>(kSlideCount);
  auto filling = std::make_unique<LearnNumbersSliderAdapter>(shown.get());
  keepSlides(std::move(shown), std::move(filling));
  slider()->setAdapter(adapter());
  addSlidesAndMenu(false);  // each slide brings its own background
}
