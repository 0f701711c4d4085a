// Time from process start to the first finished frame: headless (a script that shoots at
// time 0 and quits) and, where Xvfb exists, the desktop window up to its first present.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The program beside the benchmarks' folder, or $COUNT_ALONG_PROGRAM.
std::string programPath() {
  if (const char* given = std::getenv("COUNT_ALONG_PROGRAM")) return given;
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "count-along").string();
}

int runAndWait(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment(extraEnvironment);
  for (char** e = environ; *e; ++e) environment.push_back(*e);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path scratchFolder() {
  static fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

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

// A private X display for the desktop run, started once and stopped at exit.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    for (int n = 150; n < 200; ++n) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      name_ = ":" + std::to_string(n);
      std::string display = name_;
      const char* argv[] = {"/usr/bin/Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      if (posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
      posix_spawn_file_actions_destroy(&actions);
      for (int wait = 0; pid_ && wait < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++wait) usleep(50000);
      return;
    }
  }
  ~VirtualDisplay() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return pid_ != 0; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

void BM_DesktopFirstPresent(benchmark::State& state) {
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
                                          "SDL_AUDIODRIVER=dummy",
                                          "XDG_DATA_HOME=" + (scratchFolder() / "data").string()};
  for (auto _ : state) {
    if (runAndWait(args, environment) != 0) {
      state.SkipWithError(("cannot run " + program + " on " + display.name()).c_str());
      break;
    }
  }
}
BENCHMARK(BM_DesktopFirstPresent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(scratchFolder(), error);
  return 0;
}
