#pragma once
// A slider without end, for sections whose every next slide is a new example: no
// previous button, and every move to the next slide asks the adapter for slide 0 again,
// which builds fresh content. After every fill the position reads -1, so the next
// buttons never hide.

#include "learning/Slider.h"

class EndlessSlider : public Slider {
 public:
  EndlessSlider();

  void fillLayer(LayerWithOnClickHandler* layer, int index, bool fireLoaded) override;
};
