#pragma once
// The application the platform runs: picks the asset set and design resolution from the
// screen, then shows the splash screen. It keeps no state of its own.

#include <string>

#include "engine/Application.h"

class AppDelegate : public engine::Application {
 public:
  bool didFinishLaunching() override;
  // The screen on show is made again for the new shape (the asset set stays).
  void screenResized() override;
  std::string launchFailure() const override { return failure; }
  ~AppDelegate() override;
  // The frame loop and the playing sound stop and go on together; no setting is written.
  void didEnterBackground() override;
  void willEnterForeground() override;

 private:
  // The window's title is the game's name in the language in use.
  static void showTitle();

  std::string failure;  // why the last launch failed; empty when it did not
};
