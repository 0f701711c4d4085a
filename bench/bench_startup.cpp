// Time from process start to the first finished frame: headless (a script that shoots at
// time 0 and quits) and, where Xvfb exists, the desktop window up to its first present.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchProcess.h"

namespace fs = std::filesystem;

namespace {

using bench::programPath;
using bench::runAndWait;
using bench::scratchFolder;
using bench::VirtualDisplay;

void BM_HeadlessFirstShot(benchmark::State& state) {
  std::string program = programPath();
  fs::path script = scratchFolder() / "first-shot.script";
  std::ofstream(script) << "0 shot " << (scratchFolder() / "first.png").string() << "\n0 quit\n";
  std::vector<std::string> args = {program, "--headless", "--size", "1280x720", "--script", script.string()};
  std::vector<std::string> environment = {"XDG_DATA_HOME=" + (scratchFolder() / "data").string()};
  for (auto _ : state) {
    if (runAndWait(args, environment) != 0) {
      state.SkipWithError(("cannot run " + program).c_str());
      break;
    }
  }
}
BENCHMARK(BM_HeadlessFirstShot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// With the dummy sound driver (a device that opens) and with a device that cannot open,
// as on a machine without a sound card.
void desktopFirstPresent(benchmark::State& state, const std::vector<std::string>& sound) {
  static VirtualDisplay display;
  if (!display.ready()) {
    state.SkipWithError("Xvfb is not installed");
    for (auto _ : state) {
    }
    return;
  }
  std::string program = programPath();
  std::vector<std::string> args = {program, "--size", "1280x720"};
  std::vector<std::string> environment = {"DISPLAY=" + display.name(), "COUNT_ALONG_EXIT_AFTER_FIRST_FRAME=1",
                                          "XDG_DATA_HOME=" + (scratchFolder() / "data").string()};
  environment.insert(environment.end(), sound.begin(), sound.end());
  for (auto _ : state) {
    if (runAndWait(args, environment) != 0) {
      state.SkipWithError(("cannot run " + program + " on " + display.name()).c_str());
      break;
    }
  }
}

void BM_DesktopFirstPresent(benchmark::State& state) { desktopFirstPresent(state, {"SDL_AUDIODRIVER=dummy"}); }
void BM_DesktopFirstPresent_NoSoundDevice(benchmark::State& state) {
  desktopFirstPresent(state, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99"});
}
BENCHMARK(BM_DesktopFirstPresent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DesktopFirstPresent_NoSoundDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(scratchFolder(), error);
  return 0;
}
