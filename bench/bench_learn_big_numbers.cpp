// Cost of the two-digit numbers section: building the slide of 99, the one with the most
// blocks (with its pictures already loaded, as on a move within the section, and decoded
// anew, as on the first slide of a visit), and one frame while a slide moves (update
// alone, and update plus a software-drawn shot).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Layer.h"
#include "learning/LearnBigNumbersSliderAdapter.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "learning/Slider.h"

#include "LaunchedGame.h"

namespace {

const int kSlideOf99 = 88;

std::string temporaryFolder() { return std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp"; }

struct LaunchedGame : bench::LaunchedGame {
  LaunchedGame() : bench::LaunchedGame(true) {}  // every slide stores the progress
};

LaunchedGame& launched() {
  static LaunchedGame game;
  return game;
}

void buildSlide99(benchmark::State& state, bool coldPictures) {
  launched();
  Slider slider(LearnBigNumbersSliderAdapter::kSlideCount);
  engine::RefPtr<QuickLinkNumbersPanel> panel(QuickLinkNumbersPanel::create());
  LearnBigNumbersSliderAdapter adapter(&slider, panel.get());
  slider.setAdapter(&adapter);
  for (auto _ : state) {
    if (coldPictures) {
      state.PauseTiming();
      engine::TextureCache::shared().removeAll();
      state.ResumeTiming();
    }
    slider.fillLayer(slider.getLayer(), kSlideOf99, false);
    engine::AutoreleasePool::drain();
  }
}

void BM_BuildSlide99_PicturesLoaded(benchmark::State& state) { buildSlide99(state, false); }
void BM_BuildSlide99_PicturesDecoded(benchmark::State& state) { buildSlide99(state, true); }
BENCHMARK(BM_BuildSlide99_PicturesLoaded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSlide99_PicturesDecoded)->Unit(benchmark::kMicrosecond);

// One frame of a move between 98 and 99, on a screen that holds the section's slider,
// adapter and link strip; when a move ends the next starts (outside the timing).
void frameDuringMove(benchmark::State& state, bool draw) {
  LaunchedGame& game = launched();
  Slider slider(LearnBigNumbersSliderAdapter::kSlideCount);
  QuickLinkNumbersPanel* panel = QuickLinkNumbersPanel::create();
  LearnBigNumbersSliderAdapter adapter(&slider, panel);
  engine::Layer* screen = engine::Layer::create();
  screen->addChild(slider.getLayer());
  screen->addChild(slider.getSecondLayer());
  screen->addChild(panel);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  engine::Director::shared().replaceScene(scene);
  slider.setAdapter(&adapter);
  slider.setPosition(kSlideOf99 - 1);
  game.runner.step();
  const std::string shot = temporaryFolder() + "/bench_learn_big_numbers.png";
  bool toward99 = true;
  for (auto _ : state) {
    if (!slider.getIsMoving()) {
      state.PauseTiming();
      slider.moveTo(toward99 ? kSlideOf99 : kSlideOf99 - 1);
      toward99 = !toward99;
      state.ResumeTiming();
    }
    game.runner.step();
    if (draw && !game.runner.saveShot(shot)) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}

void BM_FrameDuringMove_UpdateOnly(benchmark::State& state) { frameDuringMove(state, false); }
void BM_FrameDuringMove_UpdateAndShot(benchmark::State& state) { frameDuringMove(state, true); }
BENCHMARK(BM_FrameDuringMove_UpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDuringMove_UpdateAndShot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
