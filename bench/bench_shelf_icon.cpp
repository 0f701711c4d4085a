// Main-thread cost of one icon arrival on the menu's apps shelf: checking the picture,
// saving it as RGB in the writable folder (temporary name, then rename), dropping the
// cached texture and building the icon button from the saved file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/HttpClient.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "shelf/AppsShelf.h"

namespace {

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

AppsShelf* findShelf(engine::Node* node) {
  if (auto* shelf = dynamic_cast<AppsShelf*>(node)) return shelf;
  for (engine::Node* child : node->children()) {
    if (AppsShelf* found = findShelf(child)) return found;
  }
  return nullptr;
}

void BM_IconArrival(benchmark::State& state) {
  engine::describeLaunch(gameLaunchDescription());
  setenv("COUNT_ALONG_ASSETS", SOURCE_ASSET_ROOT, 0);
  const std::string data = (std::filesystem::temp_directory_path() / "bench-shelf-icon").string();
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  engine::HeadlessRunner::Options options;
  options.width = 1280;
  options.height = 768;
  engine::HeadlessRunner runner(options);
  AppDelegate app;
  runner.launch(app);
  runner.advanceTo(3.5);
  AppsShelf* shelf = findShelf(engine::Director::shared().runningScene());
  if (!shelf) {
    state.SkipWithError("no shelf on the menu");
    return;
  }
  // The picture a server would send: the shipped 220 x 220 icon.
  engine::HttpResponse response;
  response.succeeded = true;
  response.status = 200;
  response.tag = AppsShelf::kIconTag;
  response.body = readBytes(std::string(SOURCE_ASSET_ROOT) + "/medium/appsShelf/icon.png");
  for (auto _ : state) {
    shelf->saveImageFromDisk(&engine::HttpClient::shared(), &response);
    state.PauseTiming();
    engine::AutoreleasePool::drain();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(response.body.size()));
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_IconArrival)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
