#pragma once
// The first screen: the splash picture with the logo of the current language for 3 s,
// then the main menu slides in. Back does nothing here.

#include "core/AbstractGameLayer.h"

class SplashscreenLayer : public AbstractGameLayer {
 public:
  static SplashscreenLayer* create();
  AbstractGameLayer* createAgain() const override { return create(); }

  void doInit() override;
  void backKeyPressed() override;
  void transitionToMainMenu(float delta);  // delta plays no part
};
