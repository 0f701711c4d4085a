#pragma once
// What the benchmarks that start the real program share: finding it, running it with
// extra environment, a scratch folder, and a private X display.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

// The program beside the benchmarks' folder, or $COUNT_ALONG_PROGRAM.
inline std::string programPath() {
  if (const char* given = std::getenv("COUNT_ALONG_PROGRAM")) return given;
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "count-along").string();
}

// Starts the program with extraEnvironment before the inherited one; 0 when it failed.
inline pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment(extraEnvironment);
  for (char** e = environ; *e; ++e) environment.push_back(*e);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return 0;
  return child;
}

// The exit code, or -1 when it could not start or did not exit by itself.
inline int runAndWait(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
  pid_t child = start(args, extraEnvironment);
  if (!child) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline fs::path scratchFolder() {
  static fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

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

}  // namespace bench
