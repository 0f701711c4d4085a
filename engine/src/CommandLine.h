#pragma once
// The program's command line.

#include <string>

namespace engine {

struct CommandLine {
  enum class Mode { Desktop, Headless, Help };
  Mode mode = Mode::Desktop;
  int width = 1280;  // window or screen size in pixels
  int height = 720;
  std::string scriptPath;
  std::string soundLogPath;
  long epochSeconds = 0;
};

// False with a one-line message when the arguments make no sense.
bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error);

const char* commandLineUsage();

}  // namespace engine
