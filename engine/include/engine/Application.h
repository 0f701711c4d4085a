#pragma once
// What the game gives the platform: the platform calls these at the fixed points of the
// application's life. The game never owns the main loop.

#include <string>

#include "engine/Geometry.h"
#include "engine/LaunchDescription.h"

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  virtual bool didFinishLaunching() = 0;
  // Why the last launch failed, in one line for the person at the command line; empty
  // when it did not say.
  virtual std::string launchFailure() const { return ""; }
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
  // The screen has a new size and has rested at it (the director's visible size is the
  // new one already): lay the scene out again. Nothing by default.
  virtual void screenResized() {}
};

// The platform's side of a resize: once the new size has rested, the director takes it
// and the application lays its scene out again.
void relayOutForScreen(Application& application, Size pixels);

// Takes the program's description of itself, parses the command line, makes the desktop
// window or the headless player, launches the application and runs until it ends.
// Returns the process exit code (2 for bad arguments or an unreadable script, with a
// one-line message on stderr).
int runApplication(Application& application, const LaunchDescription& description, int argc, char** argv);

}  // namespace engine
