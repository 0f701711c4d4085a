#pragma once
// The frame of the sections whose every slide is a new example (addition, subtraction,
// comparison): an endless slider filled by the section's adapter, and the in-game menu
// above it. Back goes home, ending the reading and releasing the section's pictures.

#include <memory>

#include "core/AbstractGameLayer.h"
#include "learning/EndlessSlider.h"
#include "learning/SliderAdapter.h"

class EndlessSectionLayer : public AbstractGameLayer {
 public:
  ~EndlessSectionLayer() override;

  void doInit() override;
  void backKeyPressed() override;

  EndlessSlider* getSlider() const { return slider.get(); }
  SliderAdapter* getSliderAdapter() const { return sliderAdapter.get(); }

 protected:
  // The section's content for slider; called once, from doInit.
  virtual std::unique_ptr<SliderAdapter> createAdapter(EndlessSlider& slider) = 0;

 private:
  void dropSlides();  // the adapter first (it stops the reading), then the slider

  std::unique_ptr<EndlessSlider> slider;
  std::unique_ptr<SliderAdapter> sliderAdapter;
};
