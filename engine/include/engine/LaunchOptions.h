#pragma once
// What the person who started the program asked of this one run on its command line,
// for the game to read when it launches. Empty fields were not asked for.

#include <string>

namespace engine {

struct LaunchOptions {
  std::string language;  // "en" or "ru": the language of this run only
};

const LaunchOptions& launchOptions();
// The platform sets them before launching the application; tests set their own.
void setLaunchOptions(const LaunchOptions& options);

}  // namespace engine
