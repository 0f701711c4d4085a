#include "platform/Shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/Director.h"
#include "platform/SdlCanvas.h"

namespace engine {

struct OffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
};

OffscreenRenderer::OffscreenRenderer(int widthPixels, int heightPixels) : impl_(std::make_unique<Impl>()) {
  if (widthPixels <= 0 || heightPixels <= 0) return;
  SDL_Init(0);  // the software renderer needs no video subsystem
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl_->surface) return;
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (impl_->renderer) impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer);
}

OffscreenRenderer::~OffscreenRenderer() {
  impl_->canvas.reset();  // drops the uploads before the renderer goes
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

bool OffscreenRenderer::isReady() const { return impl_->canvas != nullptr; }

void OffscreenRenderer::render() {
  if (!impl_->canvas) return;
  impl_->canvas->drawScene();
  SDL_RenderFlush(impl_->renderer);
}

void OffscreenRenderer::keepScaledCopies(bool keep) {
  if (impl_->canvas) impl_->canvas->keepScaledCopies(keep);
}

uint32_t OffscreenRenderer::pixelAt(int x, int y) const {
  SDL_Surface* surface = impl_->surface;
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint8* p = row + x * 4;  // RGBA32 is R, G, B, A in memory order
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool OffscreenRenderer::savePng(const std::string& pngPath) const {
  if (!impl_->surface) return false;
  SDL_RWops* file = SDL_RWFromFile(pngPath.c_str(), "wb");
  if (!file) return false;
  // The encoder does not see a write that fails in the stream's buffer (a full disk):
  // only closing the file tells it, and a truncated picture is no shot.
  const bool encoded = IMG_SavePNG_RW(impl_->surface, file, 0) == 0;
  const bool closed = SDL_RWclose(file) == 0;
  if (encoded && closed) return true;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(pngPath, ignored)) std::filesystem::remove(pngPath, ignored);
  return false;
}

bool saveSceneShot(const std::string& pngPath) {
  const Size screen = Director::shared().screenSize();
  OffscreenRenderer renderer(int(screen.width + 0.5f), int(screen.height + 0.5f));
  if (!renderer.isReady()) return false;
  renderer.render();
  return renderer.savePng(pngPath);
}

}  // namespace engine
