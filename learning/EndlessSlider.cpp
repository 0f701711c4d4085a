/*
 * Sets the position to -1 before the base class fills, which therefore already sees it.
 */
#include "learning/EndlessSlider.h"

EndlessSlider::EndlessSlider() : Slider(3) {
  isEndless = true;
  setLeftButtonVisibility(false);
}

void EndlessSlider::fillLayer(LayerWithOnClickHandler* target, int index, bool fireLoaded) {
  position = -1;
  Slider::fillLayer(target, index, fireLoaded);
}
