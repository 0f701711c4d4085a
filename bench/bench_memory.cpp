// Heap that stays in use after the same round trip is made many times: a language switch
// on the main menu, and a visit from the menu to the games and back. A flat game keeps
// nothing per round; the counter "bytes_per_round" says how much each round keeps.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "core/GameMenu.h"
#include "engine/Audio.h"
#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/ImageButton.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "shell/MenuLayer.h"

namespace {

struct LaunchedMenu {
  LaunchedMenu() : runner(options()) {
    runner.launch(app);
    runner.advanceTo(3.5);
  }
  static bool prepared() {
    // A folder of its own, so that the settings written here touch nothing of the user's.
    setenv("XDG_DATA_HOME", "/tmp/count-along-bench-memory", 1);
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
  bool ready = prepared();
  AppDelegate app;
  engine::HeadlessRunner runner;
};

size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;  // small blocks and large ones of their own
}

// Runs round a number of times after a warm-up and reports what each round kept.
void measureRounds(benchmark::State& state, LaunchedMenu& menu, const std::function<void()>& round) {
  for (int i = 0; i < 20; ++i) round();  // caches and pools reach their size
  // COUNT_ALONG_MEMORY_ROUNDS changes the count, to compare heap profiles of two counts.
  const char* asked = std::getenv("COUNT_ALONG_MEMORY_ROUNDS");
  const long rounds = asked && std::atol(asked) > 0 ? std::atol(asked) : state.range(0);
  for (auto _ : state) {
    const size_t before = heapInUse();
    for (long i = 0; i < rounds; ++i) round();
    const size_t after = heapInUse();
    state.counters["bytes_per_round"] =
        (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(rounds);
  }
  (void)menu;
}

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->convertToWorld({0.5f * size.width, 0.5f * size.height});
}

engine::ImageButton* buttonShowing(const std::string& picture, engine::Node* root) {
  if (auto* button = dynamic_cast<engine::ImageButton*>(root)) {
    if (button->normalImage() && button->normalImage()->picturePath() == picture) return button;
  }
  for (engine::Node* child : root->children())
    if (engine::ImageButton* found = buttonShowing(picture, child)) return found;
  return nullptr;
}

void LanguageSwitch(benchmark::State& state) {
  LaunchedMenu menu;
  measureRounds(state, menu, [&] {
    engine::Node* scene = engine::Director::shared().runningScene();
    engine::ImageButton* language = buttonShowing("menu/en.png", scene);
    if (!language) language = buttonShowing("menu/ru.png", scene);
    if (language) menu.runner.tapAt(centreOf(language));
    menu.runner.step();
  });
  state.counters["switched_to_russian"] = Settings::getCurrentLocal() == Local::Russian;
}
BENCHMARK(LanguageSwitch)->Arg(501)->Iterations(1)->Unit(benchmark::kMillisecond);

void MenuToGamesAndBack(benchmark::State& state) {
  LaunchedMenu menu;
  measureRounds(state, menu, [&] {
    engine::ImageButton* games = buttonShowing("menu/main_button_3.png", engine::Director::shared().runningScene());
    if (!games) return;
    menu.runner.tapAt(centreOf(games));
    menu.runner.advance(1.5);
    menu.runner.pressBack();
    menu.runner.advance(0.5);
    // The headless player keeps every sound for its log; a device keeps none.
    engine::Audio::clearRecordedEvents();
  });
}
BENCHMARK(MenuToGamesAndBack)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

engine::Node* nodeWithTag(int tag, engine::Node* root) {
  if (root->tag() == tag) return root;
  for (engine::Node* child : root->children())
    if (engine::Node* found = nodeWithTag(tag, child)) return found;
  return nullptr;
}

// The in-game menu's language button, on a game whose caption follows each switch.
void InGameLanguageSwitch(benchmark::State& state) {
  LaunchedMenu menu;
  if (engine::ImageButton* games = buttonShowing("menu/main_button_3.png", engine::Director::shared().runningScene())) {
    menu.runner.tapAt(centreOf(games));
  }
  menu.runner.advance(1.5);
  if (engine::Node* arrow = nodeWithTag(GameMenu::kArrowTag, engine::Director::shared().runningScene())) menu.runner.tapAt(centreOf(arrow));
  menu.runner.advance(0.5);
  measureRounds(state, menu, [&] {
    if (engine::Node* language = nodeWithTag(GameMenu::kLanguageTag, engine::Director::shared().runningScene())) {
      menu.runner.tapAt(centreOf(language));
    }
    menu.runner.step();
  });
}
BENCHMARK(InGameLanguageSwitch)->Arg(501)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
