#pragma once
// The real game launched headless on the real pictures, for benchmarks that build its
// screens: 1280 x 768, a fixed epoch, and (when asked) a settings folder of its own.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "engine/HeadlessRunner.h"

namespace bench {

struct LaunchedGame {
  // ownSettings: a benchmark that writes settings gets a scratch folder for them.
  explicit LaunchedGame(bool ownSettings = false) : ready(prepare(ownSettings)), runner(options()) {
    runner.launch(app);
  }

  // Without the real pictures a build would measure empty sprites.
  static bool prepare(bool ownSettings) {
    if (ownSettings) {
      const char* tmp = std::getenv("TMPDIR");
      static const std::string data =
          std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-count-along-" + std::to_string(getpid());
      std::filesystem::create_directories(data);
      if (setenv("XDG_DATA_HOME", data.c_str(), 1) != 0) return false;
    }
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

  bool ready;
  AppDelegate app;
  engine::HeadlessRunner runner;
};

}  // namespace bench
