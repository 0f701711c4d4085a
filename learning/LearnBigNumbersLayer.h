#pragma once
// The two-digit numbers section: 89 slides from 11 to 99, the in-game menu and the strip
// of quick links on top. It opens on the slide shown last time. Back (or home) leads to
// a new main menu.

#include <memory>

#include "core/AbstractGameLayer.h"

class LearnBigNumbersSliderAdapter;
class Slider;

class LearnBigNumbersLayer : public AbstractGameLayer {
 public:
  static LearnBigNumbersLayer* create();
  LearnBigNumbersLayer();
  ~LearnBigNumbersLayer() override;

  void doInit() override;
  void backKeyPressed() override;

 private:
  // Owned plainly, not through the node tree; both go when the section is left. The
  // adapter goes first: its slides' tap handlers live in the slider's layers.
  std::unique_ptr<Slider> slider;
  std::unique_ptr<LearnBigNumbersSliderAdapter> sliderAdapter;
};
