#include "learning/LearnNumbersLayer.h"

#include "core/GameMenu.h"
#include "learning/LearnNumbersSliderAdapter.h"
#include "learning/Slider.h"

LearnNumbersLayer* LearnNumbersLayer::create() { return engine::makeAutoreleased<LearnNumbersLayer>(); }

std::vector<std::string> LearnNumbersLayer::pictures() {
  std::vector<std::string> all = LearnNumbersSliderAdapter::picturesOfSlide(0);
  for (const std::string& button : Slider::pictures()) all.push_back(button);
  return all;
}

LearnNumbersLayer::~LearnNumbersLayer() { deleteSlides(); }

void LearnNumbersLayer::doInit() {
  slider = new Slider(kSlideCount);
  sliderAdapter = new LearnNumbersSliderAdapter(slider);
  slider->setAdapter(sliderAdapter);
  if (slider->getLayer()) addChild(slider->getLayer(), 1);
  if (slider->getSecondLayer()) addChild(slider->getSecondLayer(), 1);
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
}

void LearnNumbersLayer::backKeyPressed() {
  if (isLeaving()) return;
  goHome();
  // Without a home screen to go to the section stays, slides and all.
  if (isLeaving()) deleteSlides();
}

// The adapter first: its handlers sit in the slider's layers, which the slider clears.
void LearnNumbersLayer::deleteSlides() {
  delete sliderAdapter;
  sliderAdapter = nullptr;
  delete slider;
  slider = nullptr;
}
