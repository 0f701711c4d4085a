#pragma once
// The user's data folder of this program: settings and downloaded files live there.

#include <cstdlib>
#include <string>

namespace engine {

// $XDG_DATA_HOME/count-along, else ~/.local/share/count-along; no trailing "/".
// Read on every call, so a changed environment (a test's own folder) takes effect.
inline std::string userDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for this variable and are ignored, as the convention says.
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/count-along";
  const char* home = std::getenv("HOME");
  std::string base = (home && *home) ? home : ".";
  return base + "/.local/share/count-along";
}

}  // namespace engine
