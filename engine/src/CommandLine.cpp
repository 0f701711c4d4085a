/*
 * Turns the program's arguments into a CommandLine or a one-line error. parseCommandLine first
 * walks all the arguments, checking each value as it comes, and only then judges how the flags
 * combine, so their order doesn't matter. The number helpers accept a text only when the whole of
 * it is a number in range.
 */
#include "CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "MessageQuote.h"

namespace engine {

namespace {

constexpr long kLargestSide = 16384;
// The last second of the year 9999: far enough for any clock, and adding a run's
// seconds to it can never overflow.
constexpr long kLargestEpoch = 253402300799;

// strtol would itself skip leading space and accept a plus sign, so both are refused beforehand. A
// minus passes, which leaves the range check to the callers.
bool parseWhole(const std::string& text, long& value) {
  if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  // strtol reports overflow only through errno and doesn't reset it on success, so an old error
  // would otherwise fail a good number.
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  // Stopping early means trailing characters: "12a" ends at the a and is refused.
  return errno == 0 && end == text.c_str() + text.size();
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" isn't a whole number. width and height are written only on success.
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
  return "usage: count-along [--size WxH] [--fullscreen] [--lang en|ru]\n"
         "       count-along --headless [--size WxH] [--lang en|ru] --script FILE [--sound-log FILE] [--epoch SECONDS]\n"
         "       count-along --help | --version\n"
         "\n"
         "  --size WxH         window (or headless screen) size in pixels, default 1280x720\n"
         "  --fullscreen       start full screen (F11 switches back and forth)\n"
         "  --lang en|ru       English or Russian for this run; the saved choice stays\n"
         "  --headless         run without a display on a simulated clock, driven by a script\n"
         "  --script FILE      the headless script: one 'TIME VERB ARGS' step a line\n"
         "  --sound-log FILE   headless: write a line per sound played or stopped\n"
         "  --epoch SECONDS    headless: the simulated clock's start, in seconds\n"
         "  --help             this text\n"
         "  --version          the program's version\n";
}

const char* programVersion() { return "count-along " COUNT_ALONG_VERSION; }

// On false, error holds the message and commandLine may already carry the values of earlier flags.
// A flag given twice keeps its last value.
bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error) {
  commandLine = CommandLine();
  bool headless = false, help = false, version = false, epochGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    bool takesValue = flag == "--size" || flag == "--script" || flag == "--sound-log" || flag == "--epoch" ||
                      flag == "--lang";
    if (flag == "--headless") {
      headless = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      help = true;
      continue;
    }
    if (flag == "--version") {
      version = true;
      continue;
    }
    if (flag == "--fullscreen") {
      commandLine.fullscreen = true;
      continue;
    }
    if (!takesValue) {
      error = "unknown argument " + quoteForMessage(flag) + " (try --help)";
      return false;
    }
    // An empty value counts as missing. Any other next argument is taken as the value even if it
    // looks like a flag: "--script --headless" names a script called "--headless".
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = flag + " needs a value";  // flag is one of ours
      return false;
    }
    std::string value = argv[++i];
    if (flag == "--size") {
      if (!parseSize(value, commandLine.width, commandLine.height)) {
        error = "bad size " + quoteForMessage(value) + " (expected WxH, for example 1280x720)";
        return false;
      }
      commandLine.sizeGiven = true;
    } else if (flag == "--lang") {
      if (value != "en" && value != "ru") {
        error = "bad language " + quoteForMessage(value) + " (expected en or ru)";
        return false;
      }
      commandLine.language = value;
    } else if (flag == "--script") {
      commandLine.scriptPath = value;
    } else if (flag == "--sound-log") {
      commandLine.soundLogPath = value;
    } else {
      // Only --epoch is left here, as takesValue let through no other flag.
      if (!parseWhole(value, commandLine.epochSeconds) || commandLine.epochSeconds < 0 ||
          commandLine.epochSeconds > kLargestEpoch) {
        error = "bad epoch " + quoteForMessage(value) + " (expected whole seconds from 0 to " +
                std::to_string(kLargestEpoch) + ")";
        return false;
      }
      // Remembered separately because 0 is a valid epoch, so the number alone can't show that the
      // flag was given.
      epochGiven = true;
    }
  }
  // Help wins over version, and both skip the combination checks below; an argument rejected in
  // the loop has already returned its error.
  if (help) {
    commandLine.mode = CommandLine::Mode::Help;
    return true;
  }
  if (version) {
    commandLine.mode = CommandLine::Mode::Version;
    return true;
  }
  if (!headless) {
    // When several headless flags are given without --headless, only the first in this order is
    // named.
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
  if (commandLine.fullscreen) {
    error = "--fullscreen needs a window, not --headless";
    return false;
  }
  if (commandLine.scriptPath.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  commandLine.mode = CommandLine::Mode::Headless;
  return true;
}

}  // namespace engine
