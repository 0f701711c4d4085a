#include "CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {

constexpr long kLargestSide = 16384;

bool parseWhole(const std::string& text, long& value) {
  if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end == text.c_str() + text.size();
}

bool parseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long w = 0, h = 0;
  if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

const char* commandLineUsage() {
  return "usage: count-along [--size WxH]\n"
         "       count-along --headless [--size WxH] --script FILE [--sound-log FILE] [--epoch SECONDS]\n"
         "       count-along --help\n";
}

bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error) {
  commandLine = CommandLine();
  bool headless = false, help = false, epochGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    bool takesValue = flag == "--size" || flag == "--script" || flag == "--sound-log" || flag == "--epoch";
    if (flag == "--headless") {
      headless = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      help = true;
      continue;
    }
    if (!takesValue) {
      error = "unknown argument '" + flag + "' (try --help)";
      return false;
    }
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = flag + " needs a value";
      return false;
    }
    std::string value = argv[++i];
    if (flag == "--size") {
      if (!parseSize(value, commandLine.width, commandLine.height)) {
        error = "bad size '" + value + "' (expected WxH, for example 1280x720)";
        return false;
      }
    } else if (flag == "--script") {
      commandLine.scriptPath = value;
    } else if (flag == "--sound-log") {
      commandLine.soundLogPath = value;
    } else {
      if (!parseWhole(value, commandLine.epochSeconds) || commandLine.epochSeconds < 0) {
        error = "bad epoch '" + value + "' (expected whole seconds)";
        return false;
      }
      epochGiven = true;
    }
  }
  if (help) {
    commandLine.mode = CommandLine::Mode::Help;
    return true;
  }
  if (!headless) {
    const char* headlessOnly = !commandLine.scriptPath.empty()     ? "--script"
                               : !commandLine.soundLogPath.empty() ? "--sound-log"
                               : epochGiven                        ? "--epoch"
                                                                   : nullptr;
    if (headlessOnly) {
      error = std::string(headlessOnly) + " needs --headless";
      return false;
    }
    return true;
  }
  if (commandLine.scriptPath.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  commandLine.mode = CommandLine::Mode::Headless;
  return true;
}

}  // namespace engine
