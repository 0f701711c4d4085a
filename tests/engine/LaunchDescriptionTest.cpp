/*
 * Checks how a program's launch description is completed and how its names reach the engine. The
 * first test feeds partly filled descriptions to completeLaunchDescription and compares the
 * resulting fields. The second installs a made-up program's description process-wide, looks at the
 * folder, variables and messages derived from it, then runs the application with several command
 * lines and checks exit code, output and stored options. It has to put the sample game's
 * description back at the end, since later tests in the same process share that state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "SampleGameLaunch.h"
#include "TouchRecordingApp.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/LaunchDescription.h"
#include "engine/LaunchOptions.h"

namespace {

using engine::LaunchDescription;

// Leaves the fields other than the name at their initial values, so what the engine fills in can
// be told apart.
LaunchDescription named(const std::string& name) {
  LaunchDescription d;
  d.name = name;
  return d;
}

TEST(LaunchDescriptionTest, EmptyFieldsTakeTheirDefaultsFromTheName) {
  LaunchDescription given = named("tiny-tool.2");
  given.title = "Tiny";
  // With no height given, the lone width is dropped and the result is 1280 by 720, not 640 by
  // something.
  given.width = 640;  // a size needs both sides
  // The variable prefix is the name in capitals, with other characters turned into underscores and
  // one more added: tiny-tool.2 gives TINY_TOOL_2_. The title does not feed into the other names,
  // and a fully filled description comes back as it was. Flags are not compared.
  struct Case {
    LaunchDescription description;
    LaunchDescription expected;
  } cases[] = {
      {{}, {"app", "0", "app", "app", "app", "APP_", "app", {}, 1280, 720}},
      {named("word-game"), {"word-game", "0", "word-game", "word-game", "word-game", "WORD_GAME_", "word-game", {}, 1280, 720}},
      {given, {"tiny-tool.2", "0", "Tiny", "tiny-tool.2", "tiny-tool.2", "TINY_TOOL_2_", "tiny-tool.2", {}, 1280, 720}},
      {{"g", "2.1", "G!", "gdata", "gee", "GEE_", "gshare", {}, 800, 600},
       {"g", "2.1", "G!", "gdata", "gee", "GEE_", "gshare", {}, 800, 600}},
  };
  for (const Case& c : cases) {
    const LaunchDescription d = engine::completeLaunchDescription(c.description);
    const LaunchDescription& e = c.expected;
    SCOPED_TRACE(e.name);
    EXPECT_EQ(d.name, e.name);
    EXPECT_EQ(d.version, e.version);
    EXPECT_EQ(d.title, e.title);
    EXPECT_EQ(d.dataFolder, e.dataFolder);
    EXPECT_EQ(d.messagePrefix, e.messagePrefix);
    EXPECT_EQ(d.environmentPrefix, e.environmentPrefix);
    EXPECT_EQ(d.assetFolder, e.assetFolder);
    EXPECT_EQ(d.width, e.width);
    EXPECT_EQ(d.height, e.height);
  }
}

// Everything the engine names on the program's behalf comes from the description: the
// data folder, the start of its messages, its variables, its own flags and their words.
TEST(LaunchDescriptionTest, TheDescribedProgramsNamesReachTheEngine) {
  LaunchDescription other;
  other.name = "other-game";
  other.version = "7.0";
  other.dataFolder = "Other Data";
  other.messagePrefix = "other";
  other.environmentPrefix = "OTHER_";
  other.flags.push_back({"--colour", {"red", "green", "blue"}, "colour", "the colour of this run"});
  engine::describeLaunch(other);
  // Set with the full prefix but looked up below as plain PROBE, which shows that the engine adds
  // the prefix itself.
  setenv("OTHER_PROBE", "seen", 1);

  const std::string folder = engine::FileSystem::shared().writableFolder();
  EXPECT_EQ(folder, std::string(std::getenv("XDG_DATA_HOME")) + "/Other Data/");
  EXPECT_EQ(engine::launchEnvironmentValue("PROBE"), "seen");
  ::testing::internal::CaptureStderr();
  engine::printMessageLine("a line");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "other: a line\n");

  // A rejected argument gives code 2 and a message on stderr, and --version gives 0 and prints on
  // stdout. The flag --lang is unknown because this description does not list it. In the last case
  // the colour was accepted before the script failed to open, so green is still stored.
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out, errors, colour;
  } cases[] = {
      {{"--version"}, 0, "other-game 7.0\n", "", ""},
      {{"--colour", "pink"}, 2, "", "other: bad colour 'pink' (expected red, green or blue)\n", ""},
      {{"--lang", "en"}, 2, "", "other: unknown argument '--lang' (try --help)\n", ""},
      {{"--colour", "green", "--headless", "--script", "/no/such/script"}, 2, "",
       "other: cannot read the script '/no/such/script'\n", "green"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The program name goes in before the pointers are taken, because inserting moves the strings
    // they point to.
    args.insert(args.begin(), "other-game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // argv ends with a null pointer that the count passed on does not include.
    argv.push_back(nullptr);
    // Options persist between runs in one process, so without this reset a case could read the
    // colour of an earlier one.
    engine::setLaunchOptions({});
    TouchRecordingApp app;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = engine::runApplication(app, other, static_cast<int>(args.size()), argv.data());
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(engine::launchOptions().value("--colour"), c.colour);
  }
  ::testing::internal::CaptureStdout();
  std::vector<std::string> help = {"other-game", "--help"};
  std::vector<char*> argv = {help[0].data(), help[1].data(), nullptr};
  TouchRecordingApp app;
  engine::runApplication(app, other, 2, argv.data());
  const std::string usage = ::testing::internal::GetCapturedStdout();
  // The newline straight after the colour choices pins the end of the usage line: no flag of
  // another program may follow.
  EXPECT_NE(usage.find("usage: other-game [--size WxH] [--fullscreen] [--colour red|green|blue]\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("\n  --colour red|green|blue the colour of this run\n"), std::string::npos) << usage;

  unsetenv("OTHER_PROBE");
  engine::setLaunchOptions({});
  // Later tests expect the sample game's names, so its description replaces the made-up one.
  engine::describeLaunch(sampleGameLaunch());
}

}  // namespace
