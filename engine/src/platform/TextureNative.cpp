/*
 * Keeps a picture's decoded pixels together with one upload for each renderer that draws it.
 * textureFor makes the upload on first draw, decoding the file again if the pixels were dropped,
 * and scaledCopyFor hangs a copy at the drawn size on that upload. Every Native enters itself in
 * one shared set, through which a renderer's uploads are found across all pictures. That set has
 * no lock, so pictures are to be made, drawn and destroyed on one thread.
 */
#include "platform/TextureNative.h"

#include <memory>
#include <unordered_set>

#include "platform/PictureDecoder.h"

namespace engine {

namespace {
// Every live set of pixels, so a renderer that goes away can take its uploads along.
std::unordered_set<Texture::Native*>& liveNatives() {
  // Built on the first call, so even a Native made during static initialisation finds it ready.
  static std::unordered_set<Texture::Native*> natives;
  return natives;
}

// Consulted only when an upload is made; switching it off does not drop the pixels of pictures
// already uploaded.
bool pixelsKeptAfterUpload = true;

// Leaves dead handles in the entry, so the caller must discard the entry straight afterwards.
void destroy(Texture::Native::Upload& upload) {
  if (upload.scaled) SDL_DestroyTexture(upload.scaled);
  SDL_DestroyTexture(upload.texture);
}

void dropScaledCopy(Texture::Native::Upload& upload) {
  if (upload.scaled) SDL_DestroyTexture(upload.scaled);
  upload.scaled = nullptr;
}

// The whole of source, scaled as SDL scales it when drawing, kept with straight alpha.
SDL_Texture* scaledCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  // The renderer may already be drawing into a target of its own, which is put back below.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  // Blending would multiply the colours by alpha and mix them with whatever the new texture holds,
  // and drawing the copy would blend again. Without it, colour and alpha arrive unchanged.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  const SDL_Rect whole{0, 0, width, height};
  const bool copied = SDL_RenderCopy(renderer, source, nullptr, &whole) == 0;
  // Blend mode and target are restored before the result is looked at, so a failed copy leaves
  // them as they were.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, target);
  if (!copied) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}
}  // namespace

Texture::Native::Native(SDL_Surface* rgba) : surface(rgba) { liveNatives().insert(this); }

Texture::Native::~Native() {
  liveNatives().erase(this);
  for (Upload& upload : uploads) destroy(upload);
  SDL_FreeSurface(surface);
}

SDL_Texture* Texture::Native::textureFor(SDL_Renderer* renderer) {
  for (const Upload& upload : uploads)
    if (upload.renderer == renderer) return upload.texture;
  if (!surface) surface = decodeRgbaSurface(fullPath);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploads.push_back({renderer, texture});
  // Without a path there is nothing to decode again, so such pixels stay whatever the setting.
  if (!pixelsKeptAfterUpload && !fullPath.empty()) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return texture;
}

SDL_Texture* Texture::Native::scaledCopyFor(SDL_Renderer* renderer, int width, int height, unsigned frame) {
  if (width <= 0 || height <= 0) return nullptr;
  for (Upload& upload : uploads) {
    if (upload.renderer != renderer) continue;
    const bool sameSize = upload.scaledWidth == width && upload.scaledHeight == height;
    // First drawn at 150 x 100 in frame 7, a picture gets null; in frame 8, 7 + 1 >= 8 holds and
    // the copy is made. A second draw at that size within one frame counts too.
    const bool drawnJustBefore = sameSize && upload.lastScaledFrame + 1 >= frame;
    if (!sameSize) {
      // There is one copy per upload, so a picture drawn at two sizes by turns keeps replacing the
      // size and gets no copy.
      dropScaledCopy(upload);
      upload.scaledWidth = width;
      upload.scaledHeight = height;
    }
    upload.lastScaledFrame = frame;
    if (!upload.scaled && drawnJustBefore) upload.scaled = scaledCopy(renderer, upload.texture, width, height);
    return upload.scaled;
  }
  return nullptr;
}

void dropScaledCopiesUnusedIn(SDL_Renderer* renderer, unsigned frame) {
  for (Texture::Native* native : liveNatives())
    for (Texture::Native::Upload& upload : native->uploads)
      if (upload.renderer == renderer && upload.lastScaledFrame != frame) dropScaledCopy(upload);
}

void Texture::Native::forget(SDL_Renderer* renderer) {
  for (size_t i = 0; i < uploads.size();) {
    if (uploads[i].renderer == renderer) {
      // Erasing moves the next upload into this slot, so the index advances only past entries that
      // stay.
      destroy(uploads[i]);
      uploads.erase(uploads.begin() + i);
    } else {
      ++i;
    }
  }
}

void Texture::Native::forgetAll() {
  for (Upload& upload : uploads) destroy(upload);
  uploads.clear();
}

// Painted pictures keep their pixels here too, so every renderer shows the same paint.
Texture* Texture::createBlank(int width, int height, std::string name) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return nullptr;
  SDL_FillRect(rgba, nullptr, 0);
  return createFromNative(std::make_unique<Native>(rgba), width, height, std::move(name));
}

void Texture::writePixels(const std::function<void(uint8_t* rgba, int pitch)>& write) {
  // Pixels dropped after upload are not decoded again for this: write is then not called at all.
  if (!native_ || !native_->surface) return;
  SDL_Surface* surface = native_->surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // Rows are pitch bytes apart, which may be more than four times the width.
  write(static_cast<uint8_t*>(surface->pixels), surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The uploads still show the old pixels; without them the next draw uploads the new ones.
  native_->forgetAll();
}

void Texture::readPixels(const std::function<void(const uint8_t* rgba, int pitch)>& read) const {
  if (!native_ || !native_->surface) return;
  SDL_Surface* surface = native_->surface;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  read(static_cast<const uint8_t*>(surface->pixels), surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}
void Texture::Native::setPixelsKeptAfterUpload(bool kept) { pixelsKeptAfterUpload = kept; }

void forgetRendererTextures(SDL_Renderer* renderer) {
  // forget alters each picture's own uploads and not the set, so the loop over the set stays
  // valid.
  for (Texture::Native* native : liveNatives()) native->forget(renderer);
}

}  // namespace engine
