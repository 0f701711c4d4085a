// Cost of trace the digit's paint: one stroke of 60 finger movements across the digit
// (the touch events alone, and with a software-drawn frame after it), and one frame drawn
// after a long session of painting has piled up.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/Scene.h"
#include "games/DrawDigitGame.h"
#include "games/GameMapLayer.h"

#include "LaunchedGame.h"

namespace {

using bench::LaunchedGame;

DrawDigitGame* landedGame(LaunchedGame& launched) {
  DrawDigitGame* game = DrawDigitGame::create();
  GameMapLayer* host = GameMapLayer::createWithGame(game);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(host);
  engine::Director::shared().replaceScene(scene);
  launched.runner.advance(1.1);
  game->showDigit(DigitType::Eight);
  return game;
}

// Down at the digit's foot, 60 moves up and across it, up: one stroke.
void paintStroke(LaunchedGame& launched, DrawDigitGame* game, float shift) {
  const engine::Size size = game->getDigitCard()->contentSize();
  DrawDigitCard* card = game->getDigitCard();
  launched.runner.touchDownAt(card->convertToWorld({shift, 0}));
  for (int i = 1; i <= 60; ++i)
    launched.runner.touchMoveAt(card->convertToWorld({shift + size.width * 0.6f * i / 60, size.height * i / 60}));
  launched.runner.touchUpAt(card->convertToWorld({shift + size.width * 0.6f, size.height}));
}

std::string shotPath() {
  return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_draw_digit.png";
}

void stroke(benchmark::State& state, bool draw) {
  LaunchedGame launched;
  DrawDigitGame* game = landedGame(launched);
  long strokes = 0;
  for (auto _ : state) {
    if (++strokes % 20 == 0) {  // a fresh sheet now and then, so the paint does not pile up
      state.PauseTiming();
      game->showDigit(DigitType::Eight);
      state.ResumeTiming();
    }
    paintStroke(launched, game, float(strokes % 7) * 10);
    launched.runner.step();
    if (draw && !launched.runner.saveShot(shotPath())) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}

void BM_DrawDigitStroke_TouchesOnly(benchmark::State& state) { stroke(state, false); }
void BM_DrawDigitStroke_AndShot(benchmark::State& state) { stroke(state, true); }
BENCHMARK(BM_DrawDigitStroke_TouchesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawDigitStroke_AndShot)->Unit(benchmark::kMillisecond);

// A minute of painting (60 strokes of 60 movements) on the sheet, then one drawn frame.
void BM_DrawDigitFrameAfterAMinuteOfPaint(benchmark::State& state) {
  LaunchedGame launched;
  DrawDigitGame* game = landedGame(launched);
  for (int i = 0; i < 60; ++i) paintStroke(launched, game, float(i % 7) * 10);
  launched.runner.step();
  for (auto _ : state) {
    if (!launched.runner.saveShot(shotPath())) {
      state.SkipWithError("this build cannot draw shots");
      break;
    }
  }
}
BENCHMARK(BM_DrawDigitFrameAfterAMinuteOfPaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
