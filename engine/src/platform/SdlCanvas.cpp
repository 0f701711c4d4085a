#include "platform/SdlCanvas.h"

#include <algorithm>

#include "engine/Director.h"
#include "platform/TextureNative.h"

namespace engine {

namespace {
Uint8 channel(float value) { return Uint8(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlCanvas::~SdlCanvas() { forgetRendererTextures(renderer_); }

void SdlCanvas::drawScene() {
  const Uint64 start = SDL_GetPerformanceCounter();
  beginFrame();
  drawRunningScene(*this, lastFrame_);
  endFrame();
  lastFrame_.drawCalls = drawCalls_;
  lastFrame_.frameMilliseconds = double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void SdlCanvas::beginFrame() {
  // A window renderer may draw in a logical size that SDL scales to the real output.
  int width = 0, height = 0;
  SDL_RenderGetLogicalSize(renderer_, &width, &height);
  if (height <= 0) SDL_GetRendererOutputSize(renderer_, &width, &height);
  pixelHeight_ = float(height);
  pixelsPerUnit_ = Director::shared().designToPixels();
  if (pixelsPerUnit_ <= 0) pixelsPerUnit_ = 1;
  drawCalls_ = 0;
  batchTexture_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // plain-colour triangles use it
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::endFrame() { flush(); }

void SdlCanvas::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  const int base = int(batchVertices_.size());
  for (const Vertex& v : vertices) {
    SDL_Vertex out;
    out.position = {v.position.x * pixelsPerUnit_, pixelHeight_ - v.position.y * pixelsPerUnit_};
    out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
    batchVertices_.push_back(out);
  }
  const int count = int(vertices.size());
  auto valid = [count](int index) { return index >= 0 && index < count; };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) continue;
    batchIndices_.insert(batchIndices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
  }
}

void SdlCanvas::flush() {
  if (!batchIndices_.empty()) {
    SDL_Texture* texture = nullptr;
    bool drawable = true;
    if (batchTexture_) {
      Texture::Native* native = batchTexture_->native();
      texture = native ? native->textureFor(renderer_) : nullptr;
      drawable = texture != nullptr;
    }
    if (drawable) {
      SDL_RenderGeometry(renderer_, texture, batchVertices_.data(), int(batchVertices_.size()), batchIndices_.data(),
                         int(batchIndices_.size()));
      ++drawCalls_;
    }
  }
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

}  // namespace engine
