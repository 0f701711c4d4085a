/*
 * Keeps a section's slider and adapter from keepSlides until Back or destruction, and stacks their
 * layers between backdrop and menu; keepSlides must come before addSlidesAndMenu, which adds only
 * the layers it finds.
 */
#include "learning/SlideSectionLayer.h"

#include "core/GameMenu.h"
#include "learning/SectionBackdrop.h"

SlideSectionLayer::~SlideSectionLayer() { dropSlides(); }

void SlideSectionLayer::backKeyPressed() {
  // Back and home in one frame: the first one leaves, the second finds nothing to do.
  if (isLeaving()) return;
  goHome();
  // Still not leaving means goHome led nowhere, so the slides on screen must stay.
  if (!isLeaving()) return;
  dropSlides();
}

void SlideSectionLayer::keepSlides(std::unique_ptr<Slider> shown, std::unique_ptr<SliderAdapter> filling) {
  slider_ = std::move(shown);
  adapter_ = std::move(filling);
}

void SlideSectionLayer::addSlidesAndMenu(bool withBackdrop) {
  if (withBackdrop) {
    if (engine::Sprite* backdrop = SectionBackdrop::create()) addChild(backdrop, 0);
  }
  if (slider_ && slider_->getLayer()) addChild(slider_->getLayer(), 1);
  if (slider_ && slider_->getSecondLayer()) addChild(slider_->getSecondLayer(), 1);
  if (GameMenu* menu = GameMenu::create()) addChild(menu, 2);
}

void SlideSectionLayer::dropSlides() {
  adapter_.reset();
  slider_.reset();
}
