// Cost of the missing-sign task: building one game, and one frame while a game drops
// into the host (update alone, and update plus a software-drawn shot).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/Scene.h"
#include "games/GameMapLayer.h"
#include "games/MissedSign.h"

#include "LaunchedGame.h"

namespace {

using bench::LaunchedGame;

LaunchedGame& launched() {
  static LaunchedGame game;
  return game;
}

void BM_BuildMissedSign(benchmark::State& state) {
  launched();
  for (auto _ : state) {
    MissedSign* game = MissedSign::create();
    benchmark::DoNotOptimize(game);
    engine::AutoreleasePool::drain();  // destroys it
    engine::TextureCache::shared().removeAll();  // every picture decoded on the spot
  }
}
BENCHMARK(BM_BuildMissedSign)->Unit(benchmark::kMicrosecond);

// One frame of a drop; every second a new game starts dropping (outside the timing). A
// fixed count of frames keeps the untimed rebuilds from stretching the run to minutes.
void frameWhileDropping(benchmark::State& state, bool draw) {
  LaunchedGame& game = launched();
  GameMapLayer* host = GameMapLayer::createWithGame(MissedSign::create());
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(host);
  engine::Director::shared().replaceScene(scene);
  game.runner.step();
  const std::string shot = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_missed_sign.png";
  long frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      state.PauseTiming();
      host->onGameClosed_RemoveGame();
      host->setGame(MissedSign::create());
      state.ResumeTiming();
    }
    game.runner.step();
    if (draw && !game.runner.saveShot(shot)) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}

void BM_FrameWhileDropping_UpdateOnly(benchmark::State& state) { frameWhileDropping(state, false); }
void BM_FrameWhileDropping_UpdateAndShot(benchmark::State& state) { frameWhileDropping(state, true); }
BENCHMARK(BM_FrameWhileDropping_UpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_FrameWhileDropping_UpdateAndShot)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
