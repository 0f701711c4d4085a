/*
 * Fills a slide with a drawn subtraction example, whatever its index.
 */
#include "learning/SubtractionSliderAdapter.h"

void SubtractionSliderAdapter::fill(LayerWithOnClickHandler* layer, int) {
  fillExample(layer, ExampleDraw::subtraction(), {"-", "signs/minus.mp3"});
}
