// Cost of building each game of the rotation. "build" decodes every picture on the spot
// (the cache is emptied after each build); "nextInHost" builds as the host does between
// two tasks: the last game is still there, holding the frame's pictures, and goes after
// the build, when the cache drops what no game uses any more.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "engine/HeadlessRunner.h"
#include "engine/Object.h"
#include "engine/Texture.h"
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
    engine::AutoreleasePool::drain();  // destroys it
    engine::TextureCache::shared().removeAll();
  }
}

void buildGame(benchmark::State& state, GameList::GameType type) {
  build(state, [type] { return GameList::createGame(type); });
}

void nextInHost(benchmark::State& state, GameList::GameType type) {
  static LaunchedGame launched;
  engine::RefPtr<AbstractMiniGame> previous(GameList::createGame(type));
  engine::AutoreleasePool::drain();
  for (auto _ : state) {
    engine::RefPtr<AbstractMiniGame> next(GameList::createGame(type));
    state.PauseTiming();
    previous = next;  // the last game goes, and with it the pictures only it used
    next = nullptr;
    engine::AutoreleasePool::drain();
    engine::TextureCache::shared().removeUnused();
    state.ResumeTiming();
  }
  previous = nullptr;
  engine::AutoreleasePool::drain();
}

BENCHMARK_CAPTURE(build, FrameOnly, std::function<AbstractMiniGame*()>(&FrameOnly::create))->Unit(benchmark::kMillisecond);
// Every kind of the rotation, built both ways.
const bool kRegistered = [] {
  const std::pair<const char*, GameList::GameType> kinds[] = {
      {"MissedSign", GameList::GameType::MissedSign},         {"CalculateThings", GameList::GameType::CalculateThings},
      {"DrawDigitGame", GameList::GameType::DrawDigitGame},   {"FindPairLayer", GameList::GameType::FindPairLayer},
      {"MoveItems", GameList::GameType::MoveItems},           {"MaxOrMinNumber", GameList::GameType::MaxOrMinNumber},
      {"ConnectDotsGame", GameList::GameType::ConnectDotsGame}};
  for (const auto& [name, type] : kinds) {
    benchmark::RegisterBenchmark((std::string("buildGame/") + name).c_str(), buildGame, type)->Unit(benchmark::kMillisecond);
  }
  for (const auto& [name, type] : kinds) {
    benchmark::RegisterBenchmark((std::string("nextInHost/") + name).c_str(), nextInHost, type)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(12);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
