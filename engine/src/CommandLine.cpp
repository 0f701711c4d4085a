/*
 * Turns the argument list into a CommandLine and builds the help and version texts. The launch
 * description supplies the name, the default size and the program's own flags with their allowed
 * values, so parser and help follow the same list. Parsing has two stages: a loop reads flags in
 * any order, then the checks after it choose the mode and refuse combinations that do not fit. A
 * refusal may leave the CommandLine partly filled, so use it only after a true return.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "MessageQuote.h"
#include "engine/LaunchDescription.h"

namespace engine {

namespace {

constexpr long kLargestSide = 16384;
// The last second of the year 9999: far enough for any clock, and adding a run's
// seconds to it can never overflow.
constexpr long kLargestEpoch = 253402300799;

// Accepts a whole decimal number and nothing around it. strtol itself would skip leading space and
// take a "+", so both are refused first; a minus sign passes, which leaves the range to the
// caller. value may be changed even when the result is false.
bool parseWhole(const std::string& text, long& value) {
  if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  // strtol sets errno when the number does not fit but never clears it, so an older error would
  // otherwise look like an overflow.
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  // The end pointer must reach the end of the text, which refuses "12px" and a lone "-".
  return errno == 0 && end == text.c_str() + text.size();
}

// Splits at the first "x": "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3" is no
// whole number. width and height are written only on success, and the range check makes the casts
// to int lossless.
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

// The help text's second column starts here.
constexpr size_t kHelpColumn = 19;

// The last gap gets its own separator: en, ru and de with ", " and " or " give "en, ru or de".
// With two words only beforeLast is used, with one neither.
std::string joined(const std::vector<std::string>& words, const std::string& between, const std::string& beforeLast) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? beforeLast : between;
    text += words[i];
  }
  return text;
}

// "--lang en|ru"
std::string flagWithValues(const LaunchFlag& flag) { return flag.name + " " + joined(flag.values, "|", "|"); }

// The column is counted after the two-space indent: "--size WxH" has 10 characters, so 19 - 10 = 9
// spaces follow. A flag of 19 characters or more still gets one space, where the plain subtraction
// would wrap around.
std::string helpLine(const std::string& flag, const std::string& help) {
  std::string line = "  " + flag;
  line += std::string(flag.size() < kHelpColumn ? kHelpColumn - flag.size() : 1, ' ');
  return line + help + "\n";
}

const LaunchFlag* programFlag(const std::string& name) {
  for (const LaunchFlag& flag : launchDescription().flags) {
    if (flag.name == name) return &flag;
  }
  return nullptr;
}

}  // namespace

std::string commandLineUsage() {
  const LaunchDescription& d = launchDescription();
  std::string own;
  for (const LaunchFlag& flag : d.flags) own += " [" + flagWithValues(flag) + "]";
  const std::string size = std::to_string(d.width) + "x" + std::to_string(d.height);
  std::string text = "usage: " + d.name + " [--size WxH] [--fullscreen]" + own + "\n" +
                     "       " + d.name + " --headless [--size WxH]" + own +
                     " --script FILE [--sound-log FILE] [--epoch SECONDS]\n" +
                     "       " + d.name + " --help | --version\n\n";
  text += helpLine("--size WxH", "window (or headless screen) size in pixels, default " + size);
  text += helpLine("--fullscreen", "start full screen (F11 switches back and forth)");
  for (const LaunchFlag& flag : d.flags) text += helpLine(flagWithValues(flag), flag.help);
  text += helpLine("--headless", "run without a display on a simulated clock, driven by a script");
  text += helpLine("--script FILE", "the headless script: one 'TIME VERB ARGS' step a line");
  text += helpLine("--sound-log FILE", "headless: write a line per sound played or stopped");
  text += helpLine("--epoch SECONDS", "headless: the simulated clock's start, in seconds");
  text += helpLine("--help", "this text");
  text += helpLine("--version", "the program's version");
  return text;
}

std::string programVersion() { return launchDescription().name + " " + launchDescription().version; }

bool parseCommandLine(int argc, char** argv, CommandLine& commandLine, std::string& error) {
  // Starting from a fresh value means nothing survives from an earlier parse, and the mode stays
  // Desktop unless a check below changes it.
  commandLine = CommandLine();
  commandLine.width = launchDescription().width;
  commandLine.height = launchDescription().height;
  bool headless = false, help = false, version = false, epochGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    const LaunchFlag* own = programFlag(flag);
    // A flag of the program's own takes exactly one value, like these four.
    bool takesValue = flag == "--size" || flag == "--script" || flag == "--sound-log" || flag == "--epoch" || own;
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
    // Refusing empty values here lets the checks after the loop read an empty scriptPath or
    // soundLogPath as "not given".
    if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
      error = flag + " needs a value";  // flag is one of ours
      return false;
    }
    // Advancing i keeps the loop from reading the value as a flag. When a flag is repeated, the
    // later value replaces the earlier one.
    std::string value = argv[++i];
    if (flag == "--size") {
      if (!parseSize(value, commandLine.width, commandLine.height)) {
        error = "bad size " + quoteForMessage(value) + " (expected WxH, for example 1280x720)";
        return false;
      }
      commandLine.sizeGiven = true;
    } else if (own) {
      if (std::find(own->values.begin(), own->values.end(), value) == own->values.end()) {
        error = "bad " + own->meaning + " " + quoteForMessage(value) + " (expected " + joined(own->values, ", ", " or ") + ")";
        return false;
      }
      commandLine.flagValues[flag] = value;
    } else if (flag == "--script") {
      commandLine.scriptPath = value;
    } else if (flag == "--sound-log") {
      commandLine.soundLogPath = value;
    } else {
      // A negative number such as -5 gets through parseWhole(), so the lower bound is checked
      // here.
      if (!parseWhole(value, commandLine.epochSeconds) || commandLine.epochSeconds < 0 ||
          commandLine.epochSeconds > kLargestEpoch) {
        error = "bad epoch " + quoteForMessage(value) + " (expected whole seconds from 0 to " +
                std::to_string(kLargestEpoch) + ")";
        return false;
      }
      // Zero is both the default and a valid epoch, so the value alone could not show that --epoch
      // was given.
      epochGiven = true;
    }
  }
  // Help wins over version, and both skip the combination checks below. Errors found in the loop
  // still come first: --help next to an unknown flag is refused.
  if (help) {
    commandLine.mode = CommandLine::Mode::Help;
    return true;
  }
  if (version) {
    commandLine.mode = CommandLine::Mode::Version;
    return true;
  }
  if (!headless) {
    // Names the first misplaced flag in this fixed order, whatever order they were typed in; null
    // means there is none.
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
  // A headless run must have a script; the sound log and the epoch stay optional.
  if (commandLine.scriptPath.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  commandLine.mode = CommandLine::Mode::Headless;
  return true;
}

}  // namespace engine
