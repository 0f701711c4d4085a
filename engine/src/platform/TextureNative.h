#pragma once
// What a Texture holds on this platform: the decoded RGBA pixels, and the copies
// uploaded to each renderer that has drawn it (made on first draw).

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Texture.h"

namespace engine {

struct Texture::Native {
  explicit Native(SDL_Surface* rgba);  // takes the surface
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // The upload for this renderer, made on first use with alpha blending switched on
  // (a picture without an alpha channel would otherwise ignore vertex alpha).
  SDL_Texture* textureFor(SDL_Renderer* renderer);
  void forget(SDL_Renderer* renderer);
  // The upload for renderer scaled to width x height, once the picture was drawn at that
  // size in the frame before too (null until then): SDL's software renderer otherwise
  // scales a picture anew, through a temporary one, every time it draws it scaled.
  SDL_Texture* scaledCopyFor(SDL_Renderer* renderer, int width, int height, unsigned frame);
  // The pixels changed: every upload is made again when it is next drawn.
  void forgetAll();

  // Whether the decoded pixels stay after the first upload. The desktop draws with one
  // renderer and drops them (the GPU holds the picture); headless shots keep them.
  static void setPixelsKeptAfterUpload(bool kept);

  SDL_Surface* surface = nullptr;  // SDL_PIXELFORMAT_RGBA32, owned; null once dropped
  std::string fullPath;            // where to decode the pixels again if ever needed
  struct Upload {
    SDL_Renderer* renderer;
    SDL_Texture* texture;  // owned; destroyed before its renderer goes
    SDL_Texture* scaled = nullptr;  // owned, as texture; scaledWidth x scaledHeight
    int scaledWidth = 0, scaledHeight = 0;
    unsigned lastScaledFrame = 0;  // the last frame that drew it at that size
  };
  std::vector<Upload> uploads;
};

// Drops every texture uploaded to a renderer. Call it before SDL_DestroyRenderer, which
// frees them itself and would leave the pictures holding dead handles.
void forgetRendererTextures(SDL_Renderer* renderer);
// Drops the scaled copies (scaledCopyFor) that this frame did not draw.
void dropScaledCopiesUnusedIn(SDL_Renderer* renderer, unsigned frame);

}  // namespace engine
