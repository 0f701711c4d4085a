/*
 * Hands a subtraction example, the minus sign and its sound to the inherited fillExample, whatever
 * the slide index.
 */
#include "learning/SubtractionSliderAdapter.h"

SubtractionSliderAdapter::SubtractionSliderAdapter() {
  notifySelectionChanged = notifySelectionChanging = notifyLoaded = true;
}

void SubtractionSliderAdapter::fill(LayerWithOnClickHandler* layer, int) {
  fillExample(layer, ExampleDraw::subtraction(), {"-", "signs/minus.mp3"});
}
