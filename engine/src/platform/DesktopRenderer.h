#pragma once
// Draws the running scene into the desktop window's renderer.

struct SDL_Renderer;

namespace engine {

// Clears the logical area and draws the running scene and, when shown, the statistics.
void drawDesktopFrame(SDL_Renderer* renderer);
// Frees what the renderer uploaded (before the renderer itself goes).
void releaseDesktopRenderer();

}  // namespace engine
