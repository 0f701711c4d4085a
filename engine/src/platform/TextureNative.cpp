#include "platform/TextureNative.h"

#include <unordered_set>

namespace engine {

namespace {
// Every live set of pixels, so a renderer that goes away can take its uploads along.
std::unordered_set<Texture::Native*>& liveNatives() {
  static std::unordered_set<Texture::Native*> natives;
  return natives;
}
}  // namespace

Texture::Native::Native(SDL_Surface* rgba) : surface(rgba) { liveNatives().insert(this); }

Texture::Native::~Native() {
  liveNatives().erase(this);
  for (Upload& upload : uploads) SDL_DestroyTexture(upload.texture);
  SDL_FreeSurface(surface);
}

SDL_Texture* Texture::Native::textureFor(SDL_Renderer* renderer) {
  for (const Upload& upload : uploads)
    if (upload.renderer == renderer) return upload.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploads.push_back({renderer, texture});
  return texture;
}

void Texture::Native::forget(SDL_Renderer* renderer) {
  for (size_t i = 0; i < uploads.size();) {
    if (uploads[i].renderer == renderer) {
      SDL_DestroyTexture(uploads[i].texture);
      uploads.erase(uploads.begin() + i);
    } else {
      ++i;
    }
  }
}

void forgetRendererTextures(SDL_Renderer* renderer) {
  for (Texture::Native* native : liveNatives()) native->forget(renderer);
}

}  // namespace engine
