#pragma once
// The program's command line.

#include <string>

namespace engine {

struct CommandLine {
  enum class Mode { Desktop, Headless, Help, Version };
  Mode mode = Mode::Desktop;
  int width = 1280;  // window or screen size in pixels
  int height = 720;
  std::string scriptPath;
  std::string soundLogPath;
  long epochSeconds = 0;
  bool sizeGiven = false;
  bool fullscreen = false;  // the desktop window starts full screen
  std::string language;     // "en" or "ru" for this run only; empty: the saved choice
};

// False with a one-line message when the arguments make no sense.
bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error);

const char* commandLineUsage();
// "count-along X.Y.Z", the program's name and version.
const char* programVersion();

}  // namespace engine
