#include "learning/LearnBigNumbersLayer.h"

#include "core/GameMenu.h"
#include "core/Settings.h"
#include "learning/LearnBigNumbersSliderAdapter.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "learning/SectionBackdrop.h"
#include "learning/Slider.h"

LearnBigNumbersLayer* LearnBigNumbersLayer::create() { return engine::makeAutoreleased<LearnBigNumbersLayer>(); }

LearnBigNumbersLayer::LearnBigNumbersLayer() = default;

LearnBigNumbersLayer::~LearnBigNumbersLayer() {
  sliderAdapter.reset();
  slider.reset();
}

void LearnBigNumbersLayer::doInit() {
  slider = std::make_unique<Slider>(LearnBigNumbersSliderAdapter::kSlideCount);
  QuickLinkNumbersPanel* quickLinks = QuickLinkNumbersPanel::create();
  sliderAdapter = std::make_unique<LearnBigNumbersSliderAdapter>(slider.get(), quickLinks);
  // The first slide is built (and dropped again) before the stored one; a stored value
  // that names no slide leaves the first on show.
  slider->setAdapter(sliderAdapter.get());
  slider->setPosition(Settings::getBigNumbersProgress());
  if (engine::Sprite* backdrop = SectionBackdrop::create()) addChild(backdrop, 0);
  addChild(slider->getLayer(), 1);
  addChild(slider->getSecondLayer(), 1);
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
  if (quickLinks) addChild(quickLinks, 3);
}

void LearnBigNumbersLayer::backKeyPressed() {
  // Back and home in one frame: the first one leaves, the second finds nothing to do.
  if (isLeaving()) return;
  goHome();
  if (!isLeaving()) return;  // nowhere to go: the section stays as it is
  sliderAdapter.reset();
  slider.reset();
}
