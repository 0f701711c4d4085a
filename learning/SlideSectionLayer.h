#pragma once
// What every slide section shares: it owns its slider and the adapter that fills it
// (plainly, not through the node tree), lays the slider's two layers over the section's
// backdrop with the in-game menu above, and on Back goes home and lets go of the slides.

#include <memory>

#include "core/AbstractGameLayer.h"
#include "learning/Slider.h"
#include "learning/SliderAdapter.h"

class SlideSectionLayer : public AbstractGameLayer {
 public:
  ~SlideSectionLayer() override;  // drops what leaving has not dropped yet

  // Opens a new main menu and then lets go of the slides. A second call, or one in the
  // same frame as home, finds the section leaving and does nothing; with nowhere to go
  // the section stays as it is, slides and all.
  void backKeyPressed() override;

 protected:
  // Takes the slides: the adapter is handed to the slider by the section, when it wants
  // the first slide built.
  void keepSlides(std::unique_ptr<Slider> shown, std::unique_ptr<SliderAdapter> filling);
  // The backdrop (when asked for), the slider's two layers and the in-game menu, in that order.
  void addSlidesAndMenu(bool withBackdrop);

  Slider* slider() const { return slider_.get(); }
  SliderAdapter* adapter() const { return adapter_.get(); }

 private:
  void dropSlides();  // the adapter first: its handlers sit in the slider's layers

  std::unique_ptr<Slider> slider_;
  std::unique_ptr<SliderAdapter> adapter_;
};
