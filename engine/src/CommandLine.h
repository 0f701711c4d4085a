#pragma once
// The program's command line.

#include <map>
#include <string>

namespace engine {

struct CommandLine {
  enum class Mode { Desktop, Headless, Help, Version };
  Mode mode = Mode::Desktop;
  int width = 0;  // window or screen size in pixels: the launch description's unless --size
  int height = 0;
  std::string scriptPath;
  std::string soundLogPath;
  long epochSeconds = 0;
  bool sizeGiven = false;
  bool fullscreen = false;  // the desktop window starts full screen
  std::map<std::string, std::string> flagValues;  // the program's own flags that were given
};

// False with a one-line message when the arguments make no sense. The program's own
// flags are those of launchDescription().
bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error);

std::string commandLineUsage();
// "name X.Y.Z", the program's name and version.
std::string programVersion();

}  // namespace engine
