#pragma once
// Shared set-up of the drawing tests: the small pictures and fonts under data/ as the
// asset tree, a small screen, and a software-rendered frame to read pixels from.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../engine/src/platform/Shot.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/ProcessState.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace render_test {

inline std::string dataFolder() { return (std::filesystem::path(__FILE__).parent_path() / "data").string(); }

struct Rgb {
  int r, g, b;
};

class DrawingTest : public ::testing::Test {
 public:
  // 40 x 30 device pixels showing 20 x 15 design units: every unit is two pixels.
  static constexpr int kWidth = 40, kHeight = 30;


  void SetUp() override {
    savedRoot_ = engine::FileSystem::shared().assetRoot();
    engine::resetProcessState();
    engine::FileSystem::shared().setAssetRoot(dataFolder());
    engine::Director::shared().setScreenSize({kWidth, kHeight});
    engine::Director::shared().setDesignResolution({20, 15}, engine::ResolutionPolicy::FixedHeight);
  }
  void TearDown() override {
    engine::resetProcessState();
    engine::FileSystem::shared().setAssetRoot(savedRoot_);
  }

  engine::Scene* runScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    return scene;
  }

  std::string savedRoot_;
};

// One software-rendered frame of the running scene, read at design points.
class Frame {
 public:
  // A larger frame needs the director's screen set to the same size.
  explicit Frame(int width = DrawingTest::kWidth, int height = DrawingTest::kHeight)
      : renderer_(width, height), height_(height), pixelsPerUnit_(height / 15.f) {
    EXPECT_TRUE(renderer_.isReady());
    renderer_.render();
  }
  Rgb at(float x, float y) const {
    const uint32_t p = renderer_.pixelAt(int(x * pixelsPerUnit_), int(height_ - y * pixelsPerUnit_));
    return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
  }

 private:
  engine::OffscreenRenderer renderer_;
  int height_;
  float pixelsPerUnit_;
};

// Within a few steps of rounding in the blending.
inline bool near(Rgb actual, Rgb expected) {
  const int tolerance = 3;
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kGreen{0, 255, 0},
    kYellow{255, 255, 0};

}  // namespace render_test
