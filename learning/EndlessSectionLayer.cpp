#include "learning/EndlessSectionLayer.h"

#include "core/GameMenu.h"
#include "learning/SectionBackdrop.h"

EndlessSectionLayer::~EndlessSectionLayer() { dropSlides(); }

void EndlessSectionLayer::doInit() {
  slider = std::make_unique<EndlessSlider>();
  if (!slider->getLayer() || !slider->getSecondLayer()) return;
  sliderAdapter = createAdapter(*slider);
  if (engine::Sprite* backdrop = SectionBackdrop::create()) addChild(backdrop, 0);
  addChild(slider->getLayer(), 1);
  addChild(slider->getSecondLayer(), 1);
  slider->setAdapter(sliderAdapter.get());  // builds and reads the first example
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
}

void EndlessSectionLayer::backKeyPressed() {
  // Back and home in one frame: the first one leaves, the second finds nothing to do.
  if (isLeaving()) return;
  goHome();
  if (!isLeaving()) return;  // nowhere to go: the section stays as it is
  dropSlides();
}

void EndlessSectionLayer::dropSlides() {
  sliderAdapter.reset();
  slider.reset();
}
