#pragma once
// What the person who started the program asked of this one run through the program's own
// flags (LaunchDescription::flags), for the game to read when it launches.

#include <map>
#include <string>

namespace engine {

struct LaunchOptions {
  std::map<std::string, std::string> values;  // flag name ("--lang") -> the word given
  // The word given for the flag; empty when it was not asked for.
  std::string value(const std::string& flag) const;
};

const LaunchOptions& launchOptions();
// The platform sets them before launching the application; tests set their own.
void setLaunchOptions(const LaunchOptions& options);

}  // namespace engine
