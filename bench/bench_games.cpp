// Cost of building each game of the rotation, as the host does between two tasks: the
// game's pictures decoded anew (every game leaving empties the texture cache), its frame
// and its content laid out.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "engine/HeadlessRunner.h"
#include "engine/Object.h"
#include "games/AbstractMiniGame.h"
#include "games/GameList.h"

#include "LaunchedGame.h"

namespace {

using bench::LaunchedGame;

// The frame alone (caption, OK button, speaker button, substrate), to tell it from a game's content.
class FrameOnly : public AbstractMiniGame {
 public:
  static AbstractMiniGame* create() { return engine::makeAutoreleased<FrameOnly>(); }
  void playTaskSound() override {}
  const char* getDescriptionResource() override { return "FIND_THE_PAIR"; }
  void initGame() override {}
  void onAcceptButtonClick(engine::Object*) override {}
  void onCancelButtonClick(engine::Object*) override {}
};

void build(benchmark::State& state, const std::function<AbstractMiniGame*()>& create) {
  static LaunchedGame launched;
  for (auto _ : state) {
    AbstractMiniGame* game = create();
    if (!game) {
      state.SkipWithError("this kind has no game yet");
      break;
    }
    benchmark::DoNotOptimize(game);
    engine::AutoreleasePool::drain();  // destroys it, and empties the texture cache with it
  }
}

void buildGame(benchmark::State& state, GameList::GameType type) {
  build(state, [type] { return GameList::createGame(type); });
}

BENCHMARK_CAPTURE(build, FrameOnly, std::function<AbstractMiniGame*()>(&FrameOnly::create))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildGame, MissedSign, GameList::GameType::MissedSign)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildGame, CalculateThings, GameList::GameType::CalculateThings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildGame, FindPairLayer, GameList::GameType::FindPairLayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildGame, MaxOrMinNumber, GameList::GameType::MaxOrMinNumber)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
