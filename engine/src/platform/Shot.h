#pragma once
// Pictures of the running scene without a display, drawn by the software renderer.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Draws the running scene at the screen's pixel size and writes it as PNG.
bool saveSceneShot(const std::string& pngPath);

// A software-rendered surface kept between frames, for shots, checks and measurements.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int widthPixels, int heightPixels);
  ~OffscreenRenderer();
  bool isReady() const;  // false when SDL could not make the surface or renderer
  void render();  // one frame of the running scene
  void keepScaledCopies(bool keep);  // as the desktop's software renderer does
  uint32_t pixelAt(int x, int y) const;  // 0xRRGGBBAA, x and y from the top-left; 0 outside
  bool savePng(const std::string& pngPath) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
