#pragma once
// The slides of the subtraction section: the addition slides with examples that take
// away, first - second = result, whose result is never 0.

#include "learning/AdditionSliderAdapter.h"

class SubtractionSliderAdapter : public AdditionSliderAdapter {
 public:
  void fill(LayerWithOnClickHandler* layer, int index) override;
};
