#pragma once
// Small real pictures made from fuzz input, for the oracles of the picture fuzzers: a
// picture the game's encoder writes must come back at its size (and, as PNG, pixel for
// pixel).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace fuzz_pictures {

// An RGBA picture of width x height whose pixels repeat the bytes given (zero when none).
inline SDL_Surface* pictureOf(int width, int height, const uint8_t* bytes, size_t size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width * 4; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) * 4 + static_cast<size_t>(x);
      pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->pitch) + static_cast<size_t>(x)] = size ? bytes[i % size] : 0;
    }
  }
  return surface;
}

inline std::string encoded(SDL_Surface* surface, bool jpeg) {
  std::string bytes(1 << 22, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const int written = jpeg ? IMG_SaveJPG_RW(surface, out, 0, 80) : IMG_SavePNG_RW(surface, out, 0);
  const Sint64 length = SDL_RWtell(out);
  SDL_RWclose(out);
  return written == 0 && length > 0 ? bytes.substr(0, static_cast<size_t>(length)) : std::string();
}

}  // namespace fuzz_pictures
