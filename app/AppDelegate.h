#pragma once
// The application the platform runs: picks the asset set and design resolution from the
// screen, then shows the splash screen. It keeps no state of its own.

#include "engine/Application.h"

class AppDelegate : public engine::Application {
 public:
  engine::SurfaceAttributes surfaceAttributes() const override;
  bool didFinishLaunching() override;
  // Only the frame loop stops and starts; the playing sound and the settings are left alone.
  void didEnterBackground() override;
  void willEnterForeground() override;
};
