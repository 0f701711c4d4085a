// Cost of the numbers section: building its heaviest slide (ten things), with the
// pictures already decoded, decoded anew (and the scene's decoding alone) and decoded
// ahead while the slider rested, and one frame while two slides move (update alone, and
// update plus a software-drawn shot).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "learning/LearnNumbersLayer.h"
#include "learning/LearnNumbersSliderAdapter.h"
#include "learning/Slider.h"

namespace {

const int kTenThings = 9;  // the slide index of the number ten

struct LaunchedSection {
  LaunchedSection() : runner(options()) {
    runner.launch(app);
    slider = std::make_unique<Slider>(LearnNumbersLayer::kSlideCount);
    adapter = std::make_unique<LearnNumbersSliderAdapter>(slider.get());
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(slider->getLayer());
    scene->addChild(slider->getSecondLayer());
    engine::Director::shared().replaceScene(scene);
    slider->setAdapter(adapter.get());
    runner.step();
  }
  // Without the real pictures the build would measure empty sprites.
  static bool assetsFound() {
    engine::describeLaunch(gameLaunchDescription());
    return setenv("COUNT_ALONG_ASSETS", SOURCE_ASSET_ROOT, 0) == 0;
  }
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
  // Kept for the whole run; the adapter goes first, as a section drops them.
  std::unique_ptr<Slider> slider;
  std::unique_ptr<LearnNumbersSliderAdapter> adapter;
};

LaunchedSection& launched() {
  static LaunchedSection section;
  return section;
}

void buildTenThings(benchmark::State& state, bool decodeAnew) {
  LaunchedSection& section = launched();
  for (auto _ : state) {
    if (decodeAnew) {
      state.PauseTiming();
      engine::TextureCache::shared().removeAll();
      state.ResumeTiming();
    }
    section.slider->fillLayer(section.slider->getLayer(), kTenThings, false);
  }
}

void BM_BuildTenThingsSlide_PicturesCached(benchmark::State& state) { buildTenThings(state, false); }
void BM_BuildTenThingsSlide_PicturesDecoded(benchmark::State& state) { buildTenThings(state, true); }
BENCHMARK(BM_BuildTenThingsSlide_PicturesCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTenThingsSlide_PicturesDecoded)->Unit(benchmark::kMicrosecond);

// A first visit as the slider makes it: the slide's pictures were decoded on worker
// threads while the one before it rested (given ample time here, outside the timing), so
// the build only claims them.
void BM_BuildTenThingsSlide_PicturesDecodedAhead(benchmark::State& state) {
  LaunchedSection& section = launched();
  for (auto _ : state) {
    state.PauseTiming();
    engine::TextureCache::shared().removeAll();
    engine::TextureCache::shared().prefetch(section.adapter->picturesOf(kTenThings));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    state.ResumeTiming();
    section.slider->fillLayer(section.slider->getLayer(), kTenThings, false);
  }
}
BENCHMARK(BM_BuildTenThingsSlide_PicturesDecodedAhead)->Unit(benchmark::kMicrosecond)->Iterations(40);

// What the main thread pays when a slide comes to rest: starting the decoding of the
// pictures of the slides of nine and ten (the slide of ten and its neighbours' new ones).
void BM_StartDecodingTwoSlidesAhead(benchmark::State& state) {
  LaunchedSection& section = launched();
  std::vector<std::string> pictures = section.adapter->picturesOf(kTenThings - 1);
  const std::vector<std::string> ten = section.adapter->picturesOf(kTenThings);
  pictures.insert(pictures.end(), ten.begin(), ten.end());
  for (auto _ : state) {
    state.PauseTiming();
    engine::TextureCache::shared().removeAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the last round's workers end
    state.ResumeTiming();
    engine::TextureCache::shared().prefetch(pictures);
  }
}
BENCHMARK(BM_StartDecodingTwoSlidesAhead)->Unit(benchmark::kMicrosecond)->Iterations(40);

// The largest part of a first build: decoding the scene picture.
void BM_DecodeScenePicture(benchmark::State& state) {
  launched();
  const std::string scene = "learn_numbers/10_background.png";
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::TextureCache::shared().load(scene));
    engine::TextureCache::shared().remove(scene);
  }
}
BENCHMARK(BM_DecodeScenePicture)->Unit(benchmark::kMicrosecond);

// One frame of a move between the slides of nine and ten; a new move starts (outside the
// timing) whenever the last one has ended.
void frameWhileMoving(benchmark::State& state, bool draw) {
  LaunchedSection& section = launched();
  section.slider->setPosition(kTenThings);
  const std::string shot =
      std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_learn_numbers.png";
  for (auto _ : state) {
    if (!section.slider->getIsMoving()) {
      state.PauseTiming();
      section.slider->moveTo(section.slider->getPosition() == kTenThings ? kTenThings - 1 : kTenThings);
      state.ResumeTiming();
    }
    section.runner.step();
    if (draw && !section.runner.saveShot(shot)) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}

void BM_FrameWhileMoving_UpdateOnly(benchmark::State& state) { frameWhileMoving(state, false); }
void BM_FrameWhileMoving_UpdateAndShot(benchmark::State& state) { frameWhileMoving(state, true); }
BENCHMARK(BM_FrameWhileMoving_UpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhileMoving_UpdateAndShot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
