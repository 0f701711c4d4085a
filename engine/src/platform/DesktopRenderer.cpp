/*
 * Fills the whole render target with opaque white and keeps nothing to release.
 */
#include "platform/DesktopRenderer.h"

#include <SDL.h>

namespace engine {

void drawDesktopFrame(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
}

void releaseDesktopRenderer() {}

}  // namespace engine
