/*
 * Keeps the process's one launch description, with its gaps filled in, and uses its prefixes for
 * environment lookups and message lines.
 */
#include "engine/LaunchDescription.h"

#include <cctype>
#include <cstdio>

#include "engine/Environment.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

LaunchDescription& current() {
  // Starts out complete, so it can be read before describeLaunch is called.
  static LaunchDescription description = completeLaunchDescription({});
  return description;
}

// "my-game 2" becomes "MY_GAME_2_".
std::string environmentPrefixFor(const std::string& name) {
  std::string prefix;
  for (char c : name) {
    prefix += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  }
  return prefix + "_";
}

}  // namespace

LaunchDescription completeLaunchDescription(LaunchDescription description) {
  LaunchDescription& d = description;
  // Filled first, because the title, folders and prefixes below fall back on it.
  if (d.name.empty()) d.name = "app";
  if (d.version.empty()) d.version = "0";
  if (d.title.empty()) d.title = d.name;
  if (d.dataFolder.empty()) d.dataFolder = d.name;
  if (d.messagePrefix.empty()) d.messagePrefix = d.name;
  if (d.environmentPrefix.empty()) d.environmentPrefix = environmentPrefixFor(d.name);
  if (d.assetFolder.empty()) d.assetFolder = d.name;
  // One bad side replaces both, so 800 x 0 becomes 1280 x 720 and not a mixture.
  if (d.width <= 0 || d.height <= 0) {
    d.width = kDefaultWidth;
    d.height = kDefaultHeight;
  }
  return description;
}

// Assigns into the same object, so references from launchDescription see the new values.
void describeLaunch(const LaunchDescription& description) { current() = completeLaunchDescription(description); }

const LaunchDescription& launchDescription() { return current(); }

std::string launchEnvironmentValue(const std::string& suffix) {
  return environmentValue(current().environmentPrefix + suffix);
}

void printMessageLine(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", current().messagePrefix.c_str(), line.c_str());
}

}  // namespace engine
