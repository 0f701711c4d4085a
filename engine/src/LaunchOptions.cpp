/*
 * Holds one set of launch options for the whole process; setting them replaces the whole set.
 */
#include "engine/LaunchOptions.h"

namespace engine {

namespace {

LaunchOptions& current() {
  static LaunchOptions options;
  return options;
}

}  // namespace

const LaunchOptions& launchOptions() { return current(); }

void setLaunchOptions(const LaunchOptions& options) { current() = options; }

}  // namespace engine
