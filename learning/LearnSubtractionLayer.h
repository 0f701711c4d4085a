#pragma once
// The subtraction section: endless slides of spoken examples with numbers up to 20.

#include "learning/EndlessSectionLayer.h"

class LearnSubtractionLayer : public EndlessSectionLayer {
 public:
  static LearnSubtractionLayer* create();

 protected:
  std::unique_ptr<SliderAdapter> createAdapter(EndlessSlider& slider) override;
};
