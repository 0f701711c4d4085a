// The desktop program in a real window under Xvfb, as a child uses it: the time from
// releasing a tap on the games button to the first frame of the game screen, the
// memory at the menu and in a game, and how often the program wakes while the menu
// rests. Needs Xvfb and xdotool; skipped without them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"

namespace fs = std::filesystem;

namespace {

using bench::programPath;
using bench::scratchFolder;
using bench::VirtualDisplay;

constexpr double kSecondsToMenu = 4.5;  // the splash shows for 3 s, then slides for 0.2 s
const std::vector<std::string> kDummySound = {"SDL_AUDIODRIVER=dummy"};
const std::vector<std::string> kNoSoundDevice = {"SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99"};

// One run of the program on the private display, with its frame log.
class DesktopRun {
 public:
  // sound: the environment that picks the sound device.
  DesktopRun(const VirtualDisplay& display, const std::vector<std::string>& sound) : display_(display) {
    log_ = scratchFolder() / "frames.log";
    fs::remove(log_);
    std::vector<std::string> environment = {"DISPLAY=" + display.name(), "COUNT_ALONG_FRAME_LOG=" + log_.string(),
                                            "XDG_DATA_HOME=" + (scratchFolder() / "data").string()};
    environment.insert(environment.end(), sound.begin(), sound.end());
    pid_ = bench::start({programPath(), "--size", "1280x720"}, environment);
  }
  ~DesktopRun() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ != 0; }

  // A click in window pixels from the upper left, as xdotool sends it.
  void click(int x, int y) const {
    bench::runAndWait({"/usr/bin/xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"},
                      {"DISPLAY=" + display_.name()});
  }

  // Milliseconds from the last release to the first frame presented after it; -1 if none.
  double releaseToNextPresent() const {
    std::ifstream in(log_);
    std::string what;
    double at = 0, released = -1, presented = -1;
    while (in >> what >> at) {
      if (what == "release") {
        released = at;
        presented = -1;
      } else if (what == "present" && released >= 0 && presented < 0) {
        presented = at;
      }
    }
    return released >= 0 && presented >= 0 ? presented - released : -1;
  }

  // A field of /proc/PID/status in kB (VmRSS, RssAnon, RssFile, RssShmem).
  double statusKilobytes(const std::string& field) const { return statusValue("/proc/" + std::to_string(pid_) + "/status", field); }

  // Context switches of every thread: each is a wake-up.
  double wakeUps() const {
    double total = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
      total += statusValue((task.path() / "status").string(), "voluntary_ctxt_switches");
      total += statusValue((task.path() / "status").string(), "nonvoluntary_ctxt_switches");
    }
    return total;
  }

  // Processor time of the whole process in seconds.
  double cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text;
    std::getline(in, text);  // one line
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3..13
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

 private:
  static double statusValue(const std::string& path, const std::string& field) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
  }

  const VirtualDisplay& display_;
  fs::path log_;
  pid_t pid_ = 0;
};

void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

VirtualDisplay* readyDisplay(benchmark::State& state) {
  static VirtualDisplay display;
  if (display.ready() && access("/usr/bin/xdotool", X_OK) == 0) return &display;
  state.SkipWithError("Xvfb or xdotool is not installed");
  for (auto _ : state) {
  }
  return nullptr;
}

void BM_DesktopTapToGameFrame(benchmark::State& state) {
  VirtualDisplay* display = readyDisplay(state);
  if (!display) return;
  double rssMenu = 0, privateMenu = 0, sharedMenu = 0, rssGame = 0, privateGame = 0, sharedGame = 0;
  for (auto _ : state) {
    DesktopRun run(*display, kDummySound);
    if (!run.started()) {
      state.SkipWithError("cannot start the program");
      break;
    }
    sleepSeconds(kSecondsToMenu);
    rssMenu = run.statusKilobytes("VmRSS");
    privateMenu = run.statusKilobytes("RssAnon") + run.statusKilobytes("RssShmem");
    sharedMenu = run.statusKilobytes("RssFile");
    run.click(940, 160);  // the games button of the 1280 x 720 menu
    sleepSeconds(1.5);    // the slide and the game's drop
    rssGame = run.statusKilobytes("VmRSS");
    privateGame = run.statusKilobytes("RssAnon") + run.statusKilobytes("RssShmem");
    sharedGame = run.statusKilobytes("RssFile");
    const double ms = run.releaseToNextPresent();
    if (ms < 0) {
      state.SkipWithError("the tap brought no new frame");
      break;
    }
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["menu_rss_MB"] = rssMenu / 1024;
  state.counters["menu_private_MB"] = privateMenu / 1024;
  state.counters["menu_file_backed_MB"] = sharedMenu / 1024;
  state.counters["game_rss_MB"] = rssGame / 1024;
  state.counters["game_private_MB"] = privateGame / 1024;
  state.counters["game_file_backed_MB"] = sharedGame / 1024;
}
BENCHMARK(BM_DesktopTapToGameFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The sound device's own thread wakes for every buffer it plays, silence included, so
// the figure is taken with a device (the dummy driver) and without one.
void idleAtTheMenu(benchmark::State& state, const std::vector<std::string>& sound) {
  VirtualDisplay* display = readyDisplay(state);
  if (!display) return;
  constexpr double kWatchSeconds = 5;
  for (auto _ : state) {
    DesktopRun run(*display, sound);
    sleepSeconds(kSecondsToMenu);
    const double wakeUps = run.wakeUps(), cpu = run.cpuSeconds();
    sleepSeconds(kWatchSeconds);
    state.counters["wake_ups_per_s"] = (run.wakeUps() - wakeUps) / kWatchSeconds;
    state.counters["cpu_percent_of_a_core"] = 100 * (run.cpuSeconds() - cpu) / kWatchSeconds;
  }
}
void BM_DesktopIdleAtTheMenu(benchmark::State& state) { idleAtTheMenu(state, kDummySound); }
void BM_DesktopIdleAtTheMenu_NoSoundDevice(benchmark::State& state) { idleAtTheMenu(state, kNoSoundDevice); }
BENCHMARK(BM_DesktopIdleAtTheMenu)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_DesktopIdleAtTheMenu_NoSoundDevice)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(scratchFolder(), error);
  return 0;
}
