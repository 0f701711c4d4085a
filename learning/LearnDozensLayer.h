#pragma once
// The tens section: ten slides from 10 to 100 and the in-game menu. Back (or home) leads
// to a new main menu.

#include <memory>

#include "core/AbstractGameLayer.h"

class LearnDozensSliderAdapter;
class Slider;

class LearnDozensLayer : public AbstractGameLayer {
 public:
  static LearnDozensLayer* create();
  LearnDozensLayer();
  ~LearnDozensLayer() override;

  void doInit() override;
  void backKeyPressed() override;

 private:
  // Owned plainly, not through the node tree; both go when the section is left. The
  // adapter goes first: its slides' tap handlers live in the slider's layers.
  std::unique_ptr<Slider> slider;
  std::unique_ptr<LearnDozensSliderAdapter> sliderAdapter;
};
