#include "platform/PictureDecoder.h"

#include <SDL_image.h>

#include <memory>

#include "platform/TextureNative.h"

namespace engine {

Texture* decodePicture(const std::string& fullPath, const std::string& relativePath) {
  if (fullPath.empty()) return nullptr;
  SDL_Surface* decoded = IMG_Load(fullPath.c_str());
  if (!decoded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  int width = rgba->w, height = rgba->h;
  return Texture::createFromNative(std::make_unique<Texture::Native>(rgba), width, height, relativePath);
}

}  // namespace engine
