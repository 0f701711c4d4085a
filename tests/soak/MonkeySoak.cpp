// A monkey plays the real game headless: random taps (often on a button that is on
// screen, so every screen is reached), drags (often from a thing on screen), Back, the
// keys that type answers and pauses, in runs from launch to exit on screens of several shapes. It checks that the
// simulated clock moves with every input and that no input stalls the program, that
// the settings file is settings after every run, and it samples resident memory.
//
//   monkey_soak [--inputs N] [--seed S] [--report FILE] [--max-growth-mb M]
//
// A sanitizer report ends the program at once. With --max-growth-mb, resident memory
// more than M MB over its level after the first tenth of the inputs fails it. Memory is
// judged between runs, when every run has left the same state behind: in a run it
// swings by 30 MB with the screen on show. Each level is the median of a tenth's samples.
// On a failure the last inputs are printed as a headless script, to replay them.
#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <rapidjson/document.h>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "core/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/ImageButton.h"
#include "engine/KeyValueStore.h"
#include "engine/MemoryPolicy.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  long inputs = 20000;
  unsigned seed = 1;
  std::string report;
  double maxGrowthMb = -1;
};

// The last inputs, as lines of a headless script, shown when something fails.
std::deque<std::string> recent;
std::atomic<long> progress{0};
std::atomic<bool> finished{false};

void remember(const std::string& line) {
  recent.push_back(line);
  if (recent.size() > 40) recent.pop_front();
}

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "monkey_soak: %s\nthe last inputs of the run, as a script:\n", why.c_str());
  for (const std::string& line : recent) std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::abort();
}

// The median of the samples taken from after inputs `from` to inputs `to`; where none
// were, the one nearest to that stretch (a short soak has few runs).
double medianBetween(const std::vector<std::pair<long, double>>& samples, long from, long to) {
  std::vector<double> inside;
  for (const auto& [inputs, mb] : samples) {
    if (inputs > from && inputs <= to) inside.push_back(mb);
  }
  if (inside.empty()) {
    if (samples.empty()) return 0;
    auto nearest = std::min_element(samples.begin(), samples.end(), [&](const auto& a, const auto& b) {
      return std::abs(a.first - to) < std::abs(b.first - to);
    });
    return nearest->second;
  }
  std::nth_element(inside.begin(), inside.begin() + static_cast<long>(inside.size() / 2), inside.end());
  return inside[inside.size() / 2];
}

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string className(const engine::Node* node) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : typeid(*node).name();
  std::free(name);
  return result;
}

engine::Node* sceneOnScreen() {
  engine::Scene* scene = engine::Director::shared().runningScene();
  if (auto* slide = dynamic_cast<engine::SlideInTransition*>(scene)) return slide->incoming();
  return scene;
}

bool isShown(const engine::Node* node) {
  for (; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

template <class T>
void collect(engine::Node* node, std::vector<T*>& found) {
  if (!node || !node->isVisible()) return;
  if (T* typed = dynamic_cast<T*>(node)) found.push_back(typed);
  for (engine::Node* child : node->children()) collect(child, found);
}

// Every class of node seen under a scene: the screens, panels, games and menus reached.
void noteClasses(engine::Node* node, std::set<std::string>& seen, int depth = 0) {
  if (!node || depth > 3) return;
  seen.insert(className(node));
  for (engine::Node* child : node->children()) noteClasses(child, seen, depth + 1);
}

// A point inside the visible screen as fractions, from a world point.
std::pair<float, float> fractionOf(engine::Vec2 world) {
  const engine::Size visible = engine::Director::shared().visibleSize();
  const float fx = std::clamp(world.x / visible.width, 0.0f, 1.0f);
  const float fy = std::clamp(world.y / visible.height, 0.0f, 1.0f);
  return {fx, fy};
}

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->convertToWorld(engine::Vec2(size.width / 2, size.height / 2));
}

// The settings file after a run: settings, with every value the game keeps in its range.
void checkSettings(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  rapidjson::Document document;
  document.Parse(text.c_str(), text.size());
  if (document.HasParseError() || !document.IsObject()) fail("the settings file is not settings: " + text);
  for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
    const std::string name = member->name.GetString();
    const rapidjson::Value& value = member->value;
    if (!value.IsBool() && !value.IsInt()) fail("a setting that is no boolean or number: " + name);
    if (name == "key_setting_language" && !(value.IsInt() && (value.GetInt() == 0 || value.GetInt() == 1))) {
      fail("the language setting is no language");
    }
    if (name == "key_learn_big_numbers_progress" && !(value.IsInt() && value.GetInt() >= 0 && value.GetInt() < 100)) {
      fail("the two-digit numbers progress is out of its range");
    }
    if ((name == "key_sound_is_enabled" || name == "is_first_run") && !value.IsBool()) fail(name + " is no boolean");
  }
}

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // One input: a tap, drag, Back or pause, then a little time for it to take effect.
  void play(engine::HeadlessRunner& runner) {
    const double before = runner.now();
    const int kind = pick(100);
    char line[160];
    if (kind < 40) {
      std::vector<engine::ImageButton*> buttons;
      collect(sceneOnScreen(), buttons);
      buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](engine::ImageButton* b) { return !isShown(b); }),
                    buttons.end());
      const auto [fx, fy] = buttons.empty() ? randomPoint() : fractionOf(centreOf(buttons[pick(buttons.size())]));
      std::snprintf(line, sizeof line, "%.3f tap %.4f %.4f", runner.now(), fx, fy);
      remember(line);
      runner.tap(fx, fy);
    } else if (kind < 65) {
      const auto [fx, fy] = randomPoint();
      std::snprintf(line, sizeof line, "%.3f tap %.4f %.4f", runner.now(), fx, fy);
      remember(line);
      runner.tap(fx, fy);
    } else if (kind < 85) {
      std::vector<engine::Sprite*> things;
      collect(sceneOnScreen(), things);
      const auto from = things.empty() || pick(2) ? randomPoint() : fractionOf(centreOf(things[pick(things.size())]));
      const auto to = randomPoint();
      const double seconds = 0.05 + pick(150) / 100.0;
      std::snprintf(line, sizeof line, "%.3f drag %.4f %.4f %.4f %.4f %.2f", runner.now(), from.first, from.second,
                    to.first, to.second, seconds);
      remember(line);
      runner.drag(from.first, from.second, to.first, to.second, seconds);
    } else if (kind < 91) {
      std::snprintf(line, sizeof line, "%.3f key back", runner.now());
      remember(line);
      runner.pressBack();
      runner.step();
    } else if (kind < 94) {
      // A key for typing an answer: a digit, Backspace or Enter.
      const size_t which = pick(12);
      const engine::Key key = which < 10 ? engine::keyOfDigit(static_cast<int>(which))
                              : which == 10 ? engine::Key::Backspace : engine::Key::Enter;
      const std::string name = which < 10 ? std::to_string(which) : which == 10 ? "backspace" : "enter";
      std::snprintf(line, sizeof line, "%.3f key %s", runner.now(), name.c_str());
      remember(line);
      runner.pressKey(key);
      runner.step();
    } else {
      runner.advance(0.5 + pick(40) / 10.0);  // the child waits, the game speaks and moves on
    }
    runner.advance(pick(60) / 60.0);
    if (!(runner.now() > before)) fail("the simulated clock did not move");
  }

 private:
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  std::pair<float, float> randomPoint() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    return {unit(random_), unit(random_)};
  }
  std::mt19937 random_;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--inputs") options.inputs = std::atol(value.c_str());
    else if (flag == "--seed") options.seed = static_cast<unsigned>(std::atol(value.c_str()));
    else if (flag == "--report") options.report = value;
    else if (flag == "--max-growth-mb") options.maxGrowthMb = std::atof(value.c_str());
    else {
      std::fprintf(stderr, "monkey_soak: unknown option %s\n", flag.c_str());
      std::exit(2);
    }
  }
  if (argc % 2 == 0 || options.inputs <= 0) {
    std::fprintf(stderr, "usage: monkey_soak [--inputs N] [--seed S] [--report FILE] [--max-growth-mb M]\n");
    std::exit(2);
  }
  return options;
}

// Ends the program when one input takes a minute of real time: the game hangs.
void watch() {
  long last = -1;
  auto since = std::chrono::steady_clock::now();
  while (!finished) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long now = progress;
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
      fail("an input has not returned for a minute: the game hangs");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: the allocator set up before any thread, the launch described.
  engine::useSteadyAllocator();
  const Options options = parseOptions(argc, argv);
  engine::describeLaunch(gameLaunchDescription());
  std::string folder = (fs::temp_directory_path() / "monkey-soak-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::thread watchdog(watch);

  struct Screen {
    int width, height;
  };
  const Screen screens[] = {{1280, 768}, {800, 480}, {1024, 768}, {1800, 768}, {1280, 720}};
  std::mt19937 random(options.seed);
  Monkey monkey(options.seed * 7919u + 1);
  std::set<std::string> seen;
  std::vector<std::pair<long, double>> samples;
  std::vector<std::pair<long, double>> betweenRuns;  // after a run's teardown
  const long every = std::max(1L, options.inputs / 100);
  long done = 0, runs = 0;
  const auto started = std::chrono::steady_clock::now();
  // Written as the samples come, so a long soak shows its course while it runs.
  std::ofstream report;
  if (!options.report.empty()) {
    report.open(options.report);
    report << "inputs,resident_mb,when" << std::endl;
  }
  while (done < options.inputs) {
    const Screen screen = screens[random() % std::size(screens)];
    const long length = 200 + static_cast<long>(random() % 3000);
    recent.clear();
    {
      AppDelegate app;
      engine::HeadlessRunner::Options shape;
      shape.width = screen.width;
      shape.height = screen.height;
      shape.epochSeconds = 1000000 + runs * 7200;
      engine::HeadlessRunner runner(shape);
      remember("# a run on " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      if (!runner.launch(app)) fail("the game did not launch");
      runner.advance(3.5);  // the splash
      for (long i = 0; i < length && done < options.inputs && !runner.ended(); ++i, ++done) {
        monkey.play(runner);
        engine::Audio::clearRecordedEvents();  // the recording keeps every sound by design
        noteClasses(sceneOnScreen(), seen);
        ++progress;
        if ((done + 1) % every == 0) {
          samples.emplace_back(done + 1, residentMb());
          if (report) report << samples.back().first << ',' << samples.back().second << ",in a run" << std::endl;
        }
      }
    }
    engine::AutoreleasePool::drain();
    ++runs;
    checkSettings(engine::KeyValueStore::shared().filePath());
    // A restart: the settings are read again and the string table reloaded.
    engine::KeyValueStore::shared().reload();
    LocalizationManager::forgetLoadedTable();
    betweenRuns.emplace_back(done, residentMb());
    if (report) report << done << ',' << betweenRuns.back().second << ",between runs" << std::endl;
  }
  finished = true;
  watchdog.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The second tenth is the level once caches have filled; the last tenth is the end.
  const double atTenth = medianBetween(betweenRuns, options.inputs / 10, options.inputs / 5);
  const double end = medianBetween(betweenRuns, options.inputs - options.inputs / 10, options.inputs);
  double peak = 0;
  for (const auto& sample : samples) peak = std::max(peak, sample.second);

  std::printf("monkey_soak: %ld inputs in %ld runs, %.0f s (%.0f inputs a second), seed %u\n", done, runs, seconds,
              static_cast<double>(done) / seconds, options.seed);
  std::printf("resident memory between runs: %.1f MB after a tenth of the inputs, %.1f MB at the end (%+.1f MB); "
              "peak in a run %.1f MB\n",
              atTenth, end, end - atTenth, peak);
  std::printf("classes of screens, panels and nodes reached: %zu\n", seen.size());
  std::string names;
  for (const std::string& name : seen) names += name + " ";
  std::printf("%s\n", names.c_str());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (options.maxGrowthMb >= 0 && end - atTenth > options.maxGrowthMb) {
    std::fprintf(stderr, "monkey_soak: resident memory grew %.1f MB after the first tenth (limit %.1f MB)\n",
                 end - atTenth, options.maxGrowthMb);
    return 1;
  }
  return 0;
}
