/*
 * Turns the scene's triangles into SDL draw calls, one frame at a time. drawScene runs beginFrame,
 * which fixes scale, origin and clip, then the scene, then endFrame, which sends the last batch.
 * drawTriangles first offers its input to drawUprightRectangle, which draws at once; other
 * triangles gather in the batch until the texture changes, a rectangle is drawn or the frame ends.
 * Flushing before each direct draw keeps pictures stacked in the order they arrive.
 */
#include "platform/SdlCanvas.h"

#include <algorithm>

#include "engine/Director.h"
#include "platform/TextureNative.h"

namespace engine {

namespace {
// Adding a half before the cut rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values
// outside 0 to 1 are clamped first, as they would not fit a Uint8.
Uint8 channel(float value) { return Uint8(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlCanvas::~SdlCanvas() { forgetRendererTextures(renderer_); }

void SdlCanvas::drawScene() {
  const Uint64 start = SDL_GetPerformanceCounter();
  beginFrame();
  drawRunningScene(*this, lastFrame_);
  endFrame();
  // Read after endFrame, whose flush may add the last draw call. The time covers issuing the
  // frame, not presenting it.
  lastFrame_.drawCalls = drawCalls_;
  lastFrame_.frameMilliseconds = double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void SdlCanvas::beginFrame() {
  // A window renderer may draw in a logical size that SDL scales to the real output.
  int width = 0, height = 0;
  SDL_RenderGetLogicalSize(renderer_, &width, &height);
  // SDL reports a logical size of 0 x 0 when none is set; the real output then counts. Only the
  // height is kept, to turn upward y into downward y.
  if (height <= 0) SDL_GetRendererOutputSize(renderer_, &width, &height);
  pixelHeight_ = float(height);
  const Director& director = Director::shared();
  pixelsPerUnit_ = director.designToPixels();
  if (pixelsPerUnit_ <= 0) pixelsPerUnit_ = 1;
  origin_ = director.viewportOrigin();
  drawCalls_ = 0;
  batchTexture_ = nullptr;
  batchVertices_.clear();
  batchIndices_.clear();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // plain-colour triangles use it
  // The renderer keeps its clip between frames, so one set for an earlier letterboxed frame has to
  // be lifted here.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Letterboxed, what lies beyond the visible area (a game waiting above the screen, a
  // background wider than it) must not show in the bars.
  if (origin_.x > 0.5f || origin_.y > 0.5f) {
    const Size visible = director.visibleSize();
    // SDL wants the top edge, while origin_ is the lower-left corner. With an output 720 high,
    // origin y 60 and 600 visible units at one pixel each, the top is 720 - 60 - 600 = 60.
    const SDL_Rect clip{int(origin_.x + 0.5f), int(pixelHeight_ - origin_.y - visible.height * pixelsPerUnit_ + 0.5f),
                        int(visible.width * pixelsPerUnit_ + 0.5f), int(visible.height * pixelsPerUnit_ + 0.5f)};
    SDL_RenderSetClipRect(renderer_, &clip);
  }
}

void SdlCanvas::endFrame() {
  flush();
  if (keepScaledCopies_) dropScaledCopiesUnusedIn(renderer_, frame_);
  // Advances only after the clean-up above, which compares against the number this frame's copies
  // were drawn under.
  ++frame_;
}

void SdlCanvas::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  if (drawUprightRectangle(texture, vertices, indices)) return;
  // A null texture counts as a texture of its own here, so plain-colour triangles never share a
  // batch with textured ones.
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  // Each call numbers its vertices from 0, so its indices are shifted past those already batched:
  // after four vertices, 0, 1, 2 become 4, 5, 6.
  const int base = int(batchVertices_.size());
  for (const Vertex& v : vertices) {
    SDL_Vertex out;
    out.position = {origin_.x + v.position.x * pixelsPerUnit_, pixelHeight_ - origin_.y - v.position.y * pixelsPerUnit_};
    out.color = {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
    batchVertices_.push_back(out);
  }
  const int count = int(vertices.size());
  auto valid = [count](int index) { return index >= 0 && index < count; };
  // A triangle with an index out of range is skipped whole, and one or two left-over indices at
  // the end are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) continue;
    batchIndices_.insert(batchIndices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
  }
}

// True means the call is dealt with, even if nothing was drawn; false comes before any state is
// touched and leaves the triangles to the batch. Corners are compared exactly, so a slightly
// rotated quad goes to the batch.
bool SdlCanvas::drawUprightRectangle(const Texture* texture, const std::vector<Vertex>& vertices,
                                     const std::vector<int>& indices) {
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (vertices.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kQuad)) return false;
  const Vertex &v0 = vertices[0], &v1 = vertices[1], &v2 = vertices[2], &v3 = vertices[3];
  // Corners in order bottom-left, bottom-right, top-right, top-left (as drawQuad makes them).
  if (v0.position.y != v1.position.y || v2.position.y != v3.position.y || v0.position.x != v3.position.x ||
      v1.position.x != v2.position.x)
    return false;
  auto sameColor = [&](const Vertex& v) {
    return v.color.r == v0.color.r && v.color.g == v0.color.g && v.color.b == v0.color.b && v.color.a == v0.color.a;
  };
  if (!sameColor(v1) || !sameColor(v2) || !sameColor(v3)) return false;
  const Uint8 r = channel(v0.color.r), g = channel(v0.color.g), b = channel(v0.color.b), a = channel(v0.color.a);

  float left = v0.position.x, right = v1.position.x, bottom = v0.position.y, top = v2.position.y;
  int flip = SDL_FLIP_NONE;
  float uLeft = v0.uv.x, uRight = v1.uv.x, vTop = v3.uv.y, vBottom = v0.uv.y;
  // Positions and texture coordinates swap together, so each edge keeps its part of the picture.
  // The mirroring then shows as uRight < uLeft, which becomes an SDL flip below.
  if (right < left) {  // mirrored by a negative scale
    std::swap(left, right);
    std::swap(uLeft, uRight);
  }
  if (top < bottom) {
    std::swap(top, bottom);
    std::swap(vTop, vBottom);
  }
  const SDL_FRect destination{origin_.x + left * pixelsPerUnit_, pixelHeight_ - origin_.y - top * pixelsPerUnit_,
                              (right - left) * pixelsPerUnit_, (top - bottom) * pixelsPerUnit_};

  if (!texture) {
    flush();
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // the default would ignore opacity
    SDL_RenderFillRectF(renderer_, &destination);
    ++drawCalls_;
    return true;
  }
  Texture::Native* native = texture->native();
  SDL_Texture* uploaded = native ? native->textureFor(renderer_) : nullptr;
  if (!uploaded) return true;  // nothing to show
  if (uRight < uLeft) {
    std::swap(uLeft, uRight);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (vBottom < vTop) {
    std::swap(vTop, vBottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  const float w = float(texture->width()), h = float(texture->height());
  // Texture coordinates become whole source pixels: on a picture 256 wide, 0.25 to 0.75 gives x 64
  // and width 128. A part that rounds to no width or height is not drawn.
  const SDL_Rect source{int(uLeft * w + 0.5f), int(vTop * h + 0.5f), int((uRight - uLeft) * w + 0.5f),
                        int((vBottom - vTop) * h + 0.5f)};
  if (source.w <= 0 || source.h <= 0) return true;
  flush();
  SDL_Texture* drawn = uploaded;
  const SDL_Rect* from = &source;
  const bool whole = source.x == 0 && source.y == 0 && source.w == texture->width() && source.h == texture->height();
  // A scaled copy holds the whole picture unflipped, so parts and mirrored draws use the upload
  // itself.
  if (keepScaledCopies_ && whole && flip == SDL_FLIP_NONE) {
    // The size SDL will draw at: it cuts the scaled rectangle to whole pixels.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // For example, a width of 100.6 at scale 1.5 is 150.9 and becomes 150.
    const int width = int(destination.w * scaleX), height = int(destination.h * scaleY);
    if (width != source.w || height != source.h) {
      if (SDL_Texture* scaled = native->scaledCopyFor(renderer_, width, height, frame_)) {
        drawn = scaled;
        // The source rectangle is in the upload's pixels and would not fit the copy, which is
        // drawn entire.
        from = nullptr;
      }
    }
  }
  SDL_SetTextureColorMod(drawn, r, g, b);
  SDL_SetTextureAlphaMod(drawn, a);
  SDL_RenderCopyExF(renderer_, drawn, from, &destination, 0, nullptr, SDL_RendererFlip(flip));
  // Modulation stays on a texture until changed. Left tinted, the upload would pass its tint on to
  // a scaled copy rendered from it later.
  SDL_SetTextureColorMod(drawn, 255, 255, 255);
  SDL_SetTextureAlphaMod(drawn, 255);
  ++drawCalls_;
  return true;
}

// Empties the batch even when its picture has no upload to draw with, so the next triangles start
// afresh. The batch holds a bare pointer: the texture has to live until this runs.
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
