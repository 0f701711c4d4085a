/*
 * Turns a picture file into a texture: the file is decoded to a 32-bit RGBA surface, which is
 * wrapped in a Texture::Native, and a failed decode passes through as a null texture.
 */
#include "platform/PictureDecoder.h"

#include <SDL_image.h>

#include <memory>

#include "platform/TextureNative.h"

namespace engine {

SDL_Surface* decodeRgbaSurface(const std::string& fullPath) {
  if (fullPath.empty()) return nullptr;
  SDL_Surface* decoded = IMG_Load(fullPath.c_str());
  if (!decoded) return nullptr;
  // Pictures with an alpha channel decode as RGBA already: no second copy for them.
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the first one goes, even when the conversion
    // failed.
    SDL_FreeSurface(decoded);
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    // May be null after a failed conversion, which SDL_FreeSurface accepts.
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  return rgba;
}

Texture* decodePicture(const std::string& fullPath, const std::string& relativePath) {
  return textureFromPixels(decodeRgbaSurface(fullPath), fullPath, relativePath);
}

Texture* textureFromPixels(SDL_Surface* rgba, const std::string& fullPath, const std::string& relativePath) {
  if (!rgba) return nullptr;
  int width = rgba->w, height = rgba->h;
  auto native = std::make_unique<Texture::Native>(rgba);
  native->fullPath = fullPath;
  return Texture::createFromNative(std::move(native), width, height, relativePath);
}

}  // namespace engine
