#include "engine/Texture.h"

#include "platform/TextureNative.h"

namespace engine {

Texture::Texture() = default;
Texture::~Texture() = default;

// The caller owns the one reference the texture starts with (the cache, or a font).
Texture* Texture::createFromNative(std::unique_ptr<Native> native, int width, int height, std::string path) {
  Texture* texture = new (std::nothrow) Texture();
  if (!texture) return nullptr;
  texture->native_ = std::move(native);
  texture->width_ = width;
  texture->height_ = height;
  texture->path_ = std::move(path);
  return texture;
}

}  // namespace engine
