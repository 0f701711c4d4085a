#pragma once
// The desktop: an SDL window, its renderer, mouse, touch and keys, and the frame loop.

namespace engine {

class Application;

// Opens a window of the given size, launches the application and runs until the
// window closes or the application ends. Returns the process exit code.
int runDesktop(Application& application, int width, int height);

}  // namespace engine
