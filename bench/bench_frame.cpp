// The cost of one frame of a busy scene: 500 sprites, each turning, drifting and
// fading for ever, stepped and drawn by the software renderer at 1280 x 720.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../engine/src/platform/Shot.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 500;

// Both benchmarks start here from a reset director, so neither inherits the other's scene. Screen
// and design size are equal, which makes one design unit one pixel.
void buildBusyScene() {
  engine::FileSystem::shared().setAssetRoot(
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/engine/data").string());
  engine::Director& director = engine::Director::shared();
  director.reset();
  director.setScreenSize({kWidth, kHeight});
  director.setDesignResolution({kWidth, kHeight}, engine::ResolutionPolicy::FixedHeight);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::ColorLayer::create({255, 255, 255}));
  for (int i = 0; i < kSprites; ++i) {
    // A 6 x 10 picture scaled to 48 x 80, about the size of the game's counting pictures.
    engine::Sprite* sprite = engine::Sprite::create(i % 2 ? "pictures/green_6x10.png" : "pictures/red_blue.png");
    sprite->setScale(8);
    // Scatters the sprites without randomness, so each run draws the same layout: sprite 14 lands
    // at 1358 % 1280 = 78 and 742 % 720 = 22.
    sprite->setPosition({float((i * 97) % kWidth), float((i * 53) % kHeight)});
    sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
    // The two moves cancel out, so a sprite is back at its place every 2 seconds and the load does
    // not drift away.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1, {40, 20}), engine::MoveBy::create(1, {-40, -20})})));
    // Opacity stays at 100 or above, so no sprite fades out completely and drops out of the
    // drawing work.
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(0.5f, 255)})));
    scene->addChild(sprite);
  }
  director.runWithScene(scene);
}

void BM_FrameUpdateAndDraw(benchmark::State& state) {
  buildBusyScene();
  engine::OffscreenRenderer renderer(kWidth, kHeight);
  // No return is needed: after SkipWithError the loop below runs zero times, and the reset at the
  // end still happens.
  if (!renderer.isReady()) state.SkipWithError("no software renderer");
  for (auto _ : state) {
    // The step is fixed, however long drawing takes, so 60 iterations are one second of animation.
    engine::Director::shared().advance(1.0 / 60);
    renderer.render();
  }
  engine::Director::shared().reset();
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

// The same scene and step without a renderer; the difference from the benchmark above is the cost
// of drawing.
void BM_FrameUpdateOnly(benchmark::State& state) {
  buildBusyScene();
  for (auto _ : state) engine::Director::shared().advance(1.0 / 60);
  engine::Director::shared().reset();
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
