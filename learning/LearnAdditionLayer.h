#pragma once
// The addition section: endless slides of spoken examples with numbers up to 20.

#include "learning/EndlessSectionLayer.h"

class LearnAdditionLayer : public EndlessSectionLayer {
 public:
  static LearnAdditionLayer* create();

 protected:
  std::unique_ptr<SliderAdapter> createAdapter(EndlessSlider& slider) override;
};
