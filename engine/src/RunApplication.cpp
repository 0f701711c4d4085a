/*
 * Starts the application in the browser, in a desktop window or headless under a script, and turns
 * the outcome into the process exit code. Outside the browser the command line picks the mode, and
 * help and version print and end without touching the application. A headless run reads and parses
 * its script, launches the application in a runner, then plays the steps, stopping at the first of
 * these that fails.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "MessageQuote.h"
#include "ScriptRunner.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/MemoryPolicy.h"
#include "engine/LaunchDescription.h"
#include "engine/LaunchOptions.h"
#ifdef __EMSCRIPTEN__
#include "platform/browser/BrowserPlatform.h"
#else
#include "platform/DesktopPlatform.h"
#endif

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

// Exit code for a command line or script that cannot be read or parsed, found before the
// application launches; kFailure is for a launch or a step that went wrong.
constexpr int kBadArguments = 2;
constexpr int kFailure = 1;

int complain(const std::string& message, int code) {
  printMessageLine(message);
  return code;
}

bool readWholeFile(const std::string& path, std::string& text) {
  std::error_code error;
  // Opening a directory as a stream can succeed on some systems, so the kind of file is checked
  // first, with an error code instead of an exception.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

int runHeadless(Application& application, const CommandLine& commandLine) {
  std::string text;
  if (!readWholeFile(commandLine.scriptPath, text)) {
    return complain("cannot read the script " + quoteForMessage(commandLine.scriptPath), kBadArguments);
  }
  std::vector<ScriptStep> steps;
  std::string error;
  // The whole script is parsed before the launch, so a mistake in its last line costs no partial
  // run.
  if (!parseScript(text, steps, error)) return complain(quoteForMessage(commandLine.scriptPath) + ": " + error, kBadArguments);

  // Set before the launch, so that what the application allocates there already falls under these
  // settings.
  useSteadyAllocator();
  HeadlessRunner::Options options;
  options.width = commandLine.width;
  options.height = commandLine.height;
  options.epochSeconds = commandLine.epochSeconds;
  HeadlessRunner runner(options);
  if (!runner.launch(application)) {
    // The application's own reason is preferred; the general message stands in when it gave none.
    const std::string why = application.launchFailure();
    return complain(why.empty() ? "the application did not launch" : why, kFailure);
  }
  if (!runScriptSteps(runner, steps, commandLine.soundLogPath, error)) return complain(error, kFailure);
  return 0;
}

}  // namespace
#endif

int runApplication(Application& application, const LaunchDescription& description, int argc, char** argv) {
  describeLaunch(description);
#ifdef __EMSCRIPTEN__
  // A page has no command line: its address carries the program's flags.
  (void)argc;
  (void)argv;
  return runBrowser(application);
#else
  CommandLine commandLine;
  std::string error;
  if (!parseCommandLine(argc, argv, commandLine, error)) return complain(error, kBadArguments);
  switch (commandLine.mode) {
    case CommandLine::Mode::Help:
      std::fputs(commandLineUsage().c_str(), stdout);
      return 0;
    case CommandLine::Mode::Version:
      std::printf("%s\n", programVersion().c_str());
      return 0;
    case CommandLine::Mode::Headless:
      // The flags must be in place before the launch, since the application may look them up while
      // it starts.
      setLaunchOptions(LaunchOptions{commandLine.flagValues});
      return runHeadless(application, commandLine);
    case CommandLine::Mode::Desktop:
      break;
  }
  setLaunchOptions(LaunchOptions{commandLine.flagValues});
  DesktopOptions desktop;
  desktop.width = commandLine.width;
  desktop.height = commandLine.height;
  desktop.sizeGiven = commandLine.sizeGiven;
  desktop.fullscreen = commandLine.fullscreen;
  return runDesktop(application, desktop);
#endif
}

}  // namespace engine
