#pragma once
// Small real pictures encoded by SDL_image, to compare hostile ones with.

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace hostile_pictures {

// A real picture of width x height in a blue that JPEG keeps, encoded by SDL_image.
inline std::string encoded(int width, int height, bool jpeg) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 20, 40, 200));
  std::string bytes(1 << 20, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const int written = jpeg ? IMG_SaveJPG_RW(surface, out, 0, 90) : IMG_SavePNG_RW(surface, out, 0);
  const Sint64 length = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return written == 0 && length > 0 ? bytes.substr(0, static_cast<size_t>(length)) : std::string();
}

}  // namespace hostile_pictures
