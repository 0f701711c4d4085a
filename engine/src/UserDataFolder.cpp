#include "UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/LaunchDescription.h"

namespace engine {

std::string userDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for this variable and are ignored, as the convention says.
  const std::string& folder = launchDescription().dataFolder;
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + folder;
  std::string home;
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment && fromEnvironment[0] == '/') {
    home = fromEnvironment;
  } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/') {
    // Never the current folder: settings would end up wherever the program was started.
    home = account->pw_dir;
  }
  if (home.empty()) return "";
  if (home.size() > 1 && home.back() == '/') home.pop_back();
  return (home == "/" ? "" : home) + "/.local/share/" + folder;
}

}  // namespace engine
