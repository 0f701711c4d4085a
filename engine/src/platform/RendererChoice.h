#pragma once
// Which of SDL's renderers draws the desktop window.

#include <SDL.h>

namespace engine {

// True when the window's display has no GPU to draw with, so that OpenGL would be drawn
// by a processor rasteriser (Mesa's llvmpipe under Xvfb, say): that costs a tenth of a
// second to start and some 30 MB, where SDL's software renderer draws the same pictures
// directly. SDL_RENDER_DRIVER, when set, decides instead.
bool drawsWithoutGpu(SDL_Window* window);

}  // namespace engine
