// Cost of building one example slide of the addition, subtraction and comparison
// sections (blocks, signs, labels, tap handlers and the script), with the pictures
// already decoded and decoded anew.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "learning/AdditionSliderAdapter.h"
#include "learning/EndlessSlider.h"
#include "learning/LearnCompareSliderAdapter.h"
#include "learning/SubtractionSliderAdapter.h"

namespace {

enum class Kind { Addition, Subtraction, Comparison };

// Members are initialized in the order they are declared, whatever the constructor's list says:
// the environment is set first, then the app, runner and slider are made, and only then does the
// body launch. Moving the first member down would break that.
struct LaunchedSlider {
  LaunchedSlider() : runner(options()) {
    runner.launch(app);
    scene = engine::Scene::create();
    scene->addChild(slider.getLayer());
    scene->addChild(slider.getSecondLayer());
    // Takes the place of the scene the launch put up, so the slider's two layers are what is
    // running.
    engine::Director::shared().replaceScene(scene);
    runner.step();
  }
  // Without the real pictures the build would measure empty sprites.
  static bool assetsFound() {
    engine::describeLaunch(gameLaunchDescription());
    // The last argument, 0, keeps a value already in the environment, and setenv returns 0 then
    // too.
    return setenv("COUNT_ALONG_ASSETS", SOURCE_ASSET_ROOT, 0) == 0;
  }
  // A height of 768 is not below the launch's limit of 640, so the medium pictures and the 1280 x
  // 768 design are used. The fixed epoch seeds Random alike in every run.
  static engine::HeadlessRunner::Options options() {
    engine::HeadlessRunner::Options o;
    o.width = 1280;
    o.height = 768;
    o.epochSeconds = 1000000;
    return o;
  }
  bool found = assetsFound();
  AppDelegate app;
  engine::HeadlessRunner runner;
  EndlessSlider slider;
  engine::Scene* scene = nullptr;  // the running scene holds it
};

// Made on the first call and shared by all the benchmarks here, so the game is launched once.
LaunchedSlider& launched() {
  static LaunchedSlider launchedSlider;
  return launchedSlider;
}

std::unique_ptr<SliderAdapter> adapterOf(Kind kind, Slider* slider) {
  switch (kind) {
    case Kind::Addition: return std::make_unique<AdditionSliderAdapter>();
    case Kind::Subtraction: return std::make_unique<SubtractionSliderAdapter>();
    case Kind::Comparison: return std::make_unique<LearnCompareSliderAdapter>(slider);
  }
  return nullptr;
}

// The launch and the adapter come before the loop and stay out of the figures. Each iteration
// fills the same layer with slide 0.
void buildSlide(benchmark::State& state, Kind kind, bool decodeAnew) {
  LaunchedSlider& launchedSlider = launched();
  std::unique_ptr<SliderAdapter> adapter = adapterOf(kind, &launchedSlider.slider);
  // The slider gets a bare pointer; the adapter stays owned by this function.
  launchedSlider.slider.setAdapter(adapter.get());
  int built = 0;
  for (auto _ : state) {
    if (decodeAnew) {
      state.PauseTiming();
      // Emptied with the clock stopped: the decoding counts, the clearing does not.
      engine::TextureCache::shared().removeAll();
      state.ResumeTiming();
    }
    launchedSlider.slider.fillLayer(launchedSlider.slider.getLayer(), 0, false);
    // No frame runs inside the loop, so autoreleased objects are let go here, untimed. With 200
    // builds that is after 64, 128 and 192; the last 8 wait for the drain at the end.
    if (++built % 64 == 0) {
      state.PauseTiming();
      engine::AutoreleasePool::drain();
      state.ResumeTiming();
    }
  }
  launchedSlider.slider.fillLayer(launchedSlider.slider.getLayer(), 0, false);
  // The slider outlives this call, so it must let go of the adapter before the adapter is
  // destroyed.
  launchedSlider.slider.setAdapter(nullptr);
  adapter.reset();
  engine::AutoreleasePool::drain();
}

void BM_BuildAdditionSlide_PicturesCached(benchmark::State& s) { buildSlide(s, Kind::Addition, false); }
void BM_BuildAdditionSlide_PicturesDecoded(benchmark::State& s) { buildSlide(s, Kind::Addition, true); }
void BM_BuildSubtractionSlide_PicturesCached(benchmark::State& s) { buildSlide(s, Kind::Subtraction, false); }
void BM_BuildComparisonSlide_PicturesCached(benchmark::State& s) { buildSlide(s, Kind::Comparison, false); }
void BM_BuildComparisonSlide_PicturesDecoded(benchmark::State& s) { buildSlide(s, Kind::Comparison, true); }
BENCHMARK(BM_BuildAdditionSlide_PicturesCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAdditionSlide_PicturesDecoded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSubtractionSlide_PicturesCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildComparisonSlide_PicturesCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildComparisonSlide_PicturesDecoded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
