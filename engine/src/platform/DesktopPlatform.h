#pragma once
// The desktop: an SDL window, its renderer, mouse, touch and keys, and the frame loop.

namespace engine {

class Application;

struct DesktopOptions {
  int width = 1280, height = 720;  // the window's size in pixels
  bool sizeGiven = false;          // false: full screen takes the display's size
  bool fullscreen = false;
};

// Opens the window, launches the application and runs until the window closes or the
// application ends. Returns the process exit code.
int runDesktop(Application& application, const DesktopOptions& options);

}  // namespace engine
