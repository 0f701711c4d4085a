#pragma once
// The canvas on an SDL renderer: the GPU one behind the desktop window or the software
// one behind headless shots. World design units become device pixels with y flipped.
// Triangles of one texture that arrive one after another go to SDL as one batch.

#include <SDL.h>

#include <vector>

#include "Canvas.h"
#include "SceneRenderer.h"

namespace engine {

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);  // not owned
  // Forgets this renderer's uploads of every picture; destroy the canvas before the renderer.
  ~SdlCanvas() override;

  // One whole frame: clear, the running scene, the statistics readout, flush.
  // The caller presents it (SDL_RenderPresent) when the renderer has a window.
  void drawScene();

  void beginFrame();  // clears to black and takes the director's scale
  void endFrame();    // sends what is still batched
  void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                     const std::vector<int>& indices) override;
  const FrameStatistics& lastFrame() const { return lastFrame_; }
  // Pictures drawn at one size frame after frame are kept scaled to it (for SDL's software
  // renderer, which otherwise scales them anew at every draw). Off by default: headless
  // shots stay exactly what SDL draws.
  void keepScaledCopies(bool keep) { keepScaledCopies_ = keep; }

 private:
  void flush();
  // An upright rectangle (most sprites, layers and glyph-free fills) goes to SDL as a copy
  // or a fill: exact, and far cheaper in the software renderer than two triangles, whose
  // texture mapping there drifts along the diagonal of large pictures.
  bool drawUprightRectangle(const Texture* texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices);

  SDL_Renderer* renderer_;
  float pixelsPerUnit_ = 1;
  float pixelHeight_ = 0;
  Vec2 origin_;  // the visible area's lower-left corner on the output, in pixels
  const Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  int drawCalls_ = 0;
  bool keepScaledCopies_ = false;
  unsigned frame_ = 1;
  FrameStatistics lastFrame_;
};

}  // namespace engine
