#pragma once
// The comparison section: endless slides of two different numbers 0..9 as groups of
// things with "<" or ">" between them, read aloud.

#include "learning/EndlessSectionLayer.h"

class LearnCompare : public EndlessSectionLayer {
 public:
  static LearnCompare* create();

 protected:
  std::unique_ptr<SliderAdapter> createAdapter(EndlessSlider& slider) override;
};
