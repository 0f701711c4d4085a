// Cost of the grown-ups' corner on a settings store that has been through a year of play
// (a few tasks and minutes every day, so the week's slots have been reused some fifty
// times): opening the corner on each of its pages, and recording one answered task, the
// store writes the game host makes between two tasks.

#include <benchmark/benchmark.h>

#include "core/GameKinds.h"
#include "core/GrowingNumbers.h"
#include "core/PlayRecord.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "shell/GrownUpsCorner.h"

#include "LaunchedGame.h"

namespace {

const long kYearStart = 1700000000;
const int kDays = 365;

struct YearOfPlay : bench::LaunchedGame {
  YearOfPlay() : bench::LaunchedGame(true) {
    for (int day = 0; day < kDays; ++day) {
      engine::Clock::useSimulatedTime(kYearStart + day * 86400L);
      for (int task = 0; task < 6; ++task) PlayRecord::taskAnswered((day + task) % GameKinds::kCount, task % 3 != 0);
      PlayRecord::addSecondsPlayed(600 + day % 900);
      if (day % 3 == 0) PlayRecord::sectionVisited(day % PlayRecord::kSections);
    }
  }
};

YearOfPlay& year() {
  static YearOfPlay played;
  return played;
}

void openCorner(benchmark::State& state) {
  year();
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GrownUpsCorner* corner = GrownUpsCorner::create();
    corner->showPage(page);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(corner);
    benchmark::DoNotOptimize(scene);
    engine::AutoreleasePool::drain();
  }
}
BENCHMARK(openCorner)->DenseRange(0, CornerPages::kPageCount - 1)->Unit(benchmark::kMicrosecond);

// What the host writes when a task is answered right: the play record and the level's run.
void recordOneTask(benchmark::State& state) {
  year();
  GrowingNumbers::setOn(true);
  bool right = true;
  for (auto _ : state) {
    PlayRecord::taskAnswered(GameKinds::kCountThings, right);
    GrowingNumbers::taskAnswered(GameKinds::kCountThings, right);
    right = !right;
  }
}
BENCHMARK(recordOneTask)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
