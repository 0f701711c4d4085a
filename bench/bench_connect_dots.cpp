// Cost of one frame of connect the dots with every segment drawn while the finger moves:
// the lines rebuilt before the frame (update alone), and the same frame drawn in software.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Scene.h"
#include "games/ConnectDotsGame.h"
#include "games/GameMapLayer.h"

#include "LaunchedGame.h"

namespace {

using bench::LaunchedGame;

// The dragonfly has the most dots; all but the last are reached and a finger is down
// away from them, so every segment and the rubber band are drawn each frame.
ConnectDotsGame* allSegmentsDrawn(LaunchedGame& launched) {
  ConnectDotsGame* game = ConnectDotsGame::create();
  GameMapLayer* host = GameMapLayer::createWithGame(game);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(host);
  engine::Director::shared().replaceScene(scene);
  launched.runner.advance(1.1);
  game->showPicture(ConnectDotsGame::AnimalType::Dragonfly);
  const engine::RefVector<ConnectDotsPoint>& points = game->getPoints();
  for (size_t i = 0; i + 1 < points.size(); ++i) points.at(i)->setCheck(true);
  launched.runner.touchDownAt(game->convertToWorld({40, 40}));
  launched.runner.touchMoveAt(game->convertToWorld({42, 40}));
  launched.runner.step();
  return game;
}

void frame(benchmark::State& state, bool draw) {
  LaunchedGame launched;
  ConnectDotsGame* game = allSegmentsDrawn(launched);
  const std::string shot = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_connect_dots.png";
  long frame = 0;
  for (auto _ : state) {
    // The finger moves a little every frame, so the lines are rebuilt every frame.
    launched.runner.touchMoveAt(game->convertToWorld({42.f + float(++frame % 2), 40}));
    launched.runner.step();
    if (draw && !launched.runner.saveShot(shot)) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}

void BM_ConnectDotsFrame_UpdateOnly(benchmark::State& state) { frame(state, false); }
void BM_ConnectDotsFrame_UpdateAndShot(benchmark::State& state) { frame(state, true); }
BENCHMARK(BM_ConnectDotsFrame_UpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConnectDotsFrame_UpdateAndShot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
