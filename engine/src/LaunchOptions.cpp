/*
 * Keeps one process-wide set of launch flags, replaced whole by the setter; a flag that was not
 * given reads as an empty string.
 */
#include "engine/LaunchOptions.h"

namespace engine {

namespace {

LaunchOptions& current() {
  static LaunchOptions options;
  return options;
}

}  // namespace

std::string LaunchOptions::value(const std::string& flag) const {
  auto found = values.find(flag);
  return found == values.end() ? "" : found->second;
}

const LaunchOptions& launchOptions() { return current(); }

void setLaunchOptions(const LaunchOptions& options) { current() = options; }

}  // namespace engine
