#include "learning/LearnDozensLayer.h"

#include "core/GameMenu.h"
#include "learning/SectionBackdrop.h"
#include "learning/LearnDozensSliderAdapter.h"
#include "learning/Slider.h"

LearnDozensLayer* LearnDozensLayer::create() { return engine::makeAutoreleased<LearnDozensLayer>(); }

LearnDozensLayer::LearnDozensLayer() = default;

LearnDozensLayer::~LearnDozensLayer() {
  sliderAdapter.reset();
  slider.reset();
}

void LearnDozensLayer::doInit() {
  slider = std::make_unique<Slider>(LearnDozensSliderAdapter::kSlideCount);
  sliderAdapter = std::make_unique<LearnDozensSliderAdapter>();
  slider->setAdapter(sliderAdapter.get());
  if (engine::Sprite* backdrop = SectionBackdrop::create()) addChild(backdrop, 0);
  addChild(slider->getLayer(), 1);
  addChild(slider->getSecondLayer(), 1);
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
}

void LearnDozensLayer::backKeyPressed() {
  // Back and home in one frame: the first one leaves, the second finds nothing to do.
  if (isLeaving()) return;
  goHome();
  if (!isLeaving()) return;  // nowhere to go: the section stays as it is
  sliderAdapter.reset();
  slider.reset();
}
