#include "app/GameLaunch.h"

engine::LaunchDescription gameLaunchDescription() {
  engine::LaunchDescription launch;
  launch.name = "count-along";  // the command, the data folder, the start of every message
  launch.version = COUNT_ALONG_VERSION;
  launch.title = "Count Along";  // until the string tables give the name in the language in use
  launch.environmentPrefix = "COUNT_ALONG_";
  launch.flags.push_back({"--lang", {"en", "ru"}, "language", "English or Russian for this run; the saved choice stays"});
  return launch;
}
