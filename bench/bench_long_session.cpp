// Resident memory over a long session: the game headless in this process, played by
// random taps and drags at a child's pace over every screen they lead to (menu, panels,
// sections, games, about, the in-game menu, the shelf's gate), resident memory read from
// /proc after every hundredth of the inputs. A flat session's last tenth stands within a
// few MB of its second tenth (medians of each, so a screen that holds many pictures for a
// moment is no climb).
//
//   COUNT_ALONG_SESSION_INPUTS      the number of inputs (default 100000)
//   COUNT_ALONG_SESSION_ALLOCATOR   "default": leave the allocator as the C library sets it

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "engine/Audio.h"
#include "engine/HeadlessRunner.h"
#include "engine/MemoryPolicy.h"

namespace {

double residentMB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_LongSessionResidentMemory(benchmark::State& state) {
  const char* asked = std::getenv("COUNT_ALONG_SESSION_INPUTS");
  const long inputs = asked ? std::max(1000L, std::atol(asked)) : 100000;
  const char* allocator = std::getenv("COUNT_ALONG_SESSION_ALLOCATOR");
  if (!allocator || std::string(allocator) != "default") engine::useSteadyAllocator();
  setenv("XDG_DATA_HOME", "/tmp/count-along-bench-session", 1);
  setenv("COUNT_ALONG_ASSETS", SOURCE_ASSET_ROOT, 0);
  setenv("COUNT_ALONG_SHELF_ICON_URL", "appsShelf/icon.png", 1);  // no network
  engine::describeLaunch(gameLaunchDescription());

  for (auto _ : state) {
    engine::HeadlessRunner::Options options;
    options.width = 1280;
    options.height = 768;
    options.epochSeconds = 1700000000;
    AppDelegate app;
    engine::HeadlessRunner runner(options);
    runner.launch(app);
    runner.advanceTo(3.5);
    std::mt19937 random(20270102);
    std::uniform_real_distribution<float> where(0.02f, 0.98f);
    std::uniform_real_distribution<double> pause(0.15, 0.6), drag(0.2, 0.6);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<double> samples;  // MB, after every hundredth of the inputs
    for (long i = 0; i < inputs && !runner.ended(); ++i) {
      runner.advance(pause(random));
      if (kind(random) < 8) {
        runner.tap(where(random), where(random));
      } else {
        const float x1 = where(random), y1 = where(random), x2 = where(random), y2 = where(random);
        runner.drag(x1, y1, x2, y2, drag(random));
      }
      engine::Audio::clearRecordedEvents();  // the headless sound log keeps every sound; a device keeps none
      if ((i + 1) % (inputs / 100) == 0) samples.push_back(residentMB());
    }
    if (samples.size() < 100) {
      state.SkipWithError("the session ended early");
      break;
    }
    const double early = median(std::vector<double>(samples.begin() + 10, samples.begin() + 20));
    const double late = median(std::vector<double>(samples.end() - 10, samples.end()));
    state.counters["inputs"] = static_cast<double>(inputs);
    state.counters["MB_second_tenth"] = early;
    state.counters["MB_last_tenth"] = late;
    state.counters["MB_highest"] = *std::max_element(samples.begin(), samples.end());
    state.counters["MB_growth"] = late - early;
  }
}
BENCHMARK(BM_LongSessionResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
