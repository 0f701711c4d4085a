/*
 * Runs the sample game through its command line inside the test process and checks the exit code,
 * the messages and what reached the app. Code 2 stands for arguments refused before launch, 1 for
 * a failed launch or an output that could not be written, and 0 for success. Each test builds an
 * argument list, often with a script file from the temporary folder, and passes it to run() with a
 * new app object, so launch counts and recorded touches belong to one run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SampleGameLaunch.h"
#include "TouchRecordingApp.h"
#include "engine/Application.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code;
  std::string errors;
};

Outcome run(engine::Application& app, std::vector<std::string> args) {
  // The program name takes the place of argv[0]. It goes in before any pointer is taken, because
  // inserting moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "sample-game");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // argv ends with a null pointer, as for main(), and the count passed on leaves it out.
  argv.push_back(nullptr);
  ::testing::internal::CaptureStderr();
  int code = engine::runApplication(app, sampleGameLaunch(), static_cast<int>(args.size()), argv.data());
  return {code, ::testing::internal::GetCapturedStderr()};
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("command-line-test-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Every call writes the same file and returns the same path, so a later call replaces the text
  // of an earlier one. A test that needs two scripts side by side must write the second itself.
  std::string script(const std::string& text) {
    std::string path = (folder_ / "run.script").string();
    std::ofstream(path) << text;
    return path;
  }
  fs::path folder_;
};

TEST_F(CommandLineTest, BadArgumentsExitWithTwoAndOneLineBeforeLaunching) {
  std::string good = script("0 quit\n");
  std::string bad = (folder_ / "bad.script").string();
  std::ofstream(bad) << "0 quit\n1 fly\n";
  std::vector<std::vector<std::string>> cases = {
      {"--headless", "--fullscreen", "--script", good},
      {"--lang"},
      {"--lang", "de"},
      {"--headless", "--script", good, "--lang", "EN"},
      {"extra"},
      {"--size"},
      {"--size", "1280"},
      {"--size", "x720"},
      {"--size", "0x720"},
      {"--size", "1280x-1"},
      {"--size", "12a0x720"},
      {"--size", "99999x720"},
      {"--script", good},
      {"--sound-log", "x.log"},
      {"--headless"},
      {"--headless", "--script"},
      {"--headless", "--script", (folder_ / "missing.script").string()},
      {"--headless", "--script", folder_.string()},
      {"--headless", "--script", bad},
      {"--headless", "--script", good, "--epoch", "soon"},
      {"--headless", "--script", good, "--epoch"},
      {"--headless", "--script", good, "--epoch", "9223372036854775807"},
      {"--headless", "--script", good, "--epoch", "253402300800"},
      {"--headless", "--script", script("1e300 quit\n")},
      {"--headless", "--script", script("1 drag 0.1 0.1 0.9 0.9 1e300\n")},
      {"--headless", "--size", "640x", "--script", good},
  };
  for (const auto& args : cases) {
    TouchRecordingApp app;
    Outcome outcome = run(app, args);
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_EQ(outcome.code, 2) << shown;
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << shown << outcome.errors;
    EXPECT_EQ(app.launches, 0) << shown;
  }
  TouchRecordingApp app;
  // The unknown command stands on the second line of the script, and the message has to say so.
  EXPECT_NE(run(app, {"--headless", "--script", bad}).errors.find("line 2"), std::string::npos);
}

// A bad value is quoted short and harmless: a huge argument is not echoed whole, and
// no control byte of it reaches the terminal.
TEST_F(CommandLineTest, MessagesQuoteABadValueCutAndEscaped) {
  // The run of letters is joined on separately because an 'a' straight after \x07 in the literal
  // would be read as another hex digit.
  const std::string huge = "--x\x1b[31m\x07" + std::string(5000000, 'a');
  struct Case {
    std::vector<std::string> args;
  } cases[] = {
      {{huge}},
      {{"--size", huge}},
      {{"--lang", huge}},
      {{"--headless", "--script", script("0 quit\n"), "--epoch", huge}},
      {{"--headless", "--script", script(huge + " quit\n")}},
      {{"--headless", "--script", script("0 " + huge + "\n")}},
  };
  for (const Case& c : cases) {
    TouchRecordingApp app;
    Outcome outcome = run(app, c.args);
    SCOPED_TRACE(outcome.errors.substr(0, 200));
    EXPECT_EQ(outcome.code, 2);
    EXPECT_LT(outcome.errors.size(), 300u);
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters. The newline that ends the message is allowed.
    EXPECT_EQ(std::count_if(outcome.errors.begin(), outcome.errors.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\n'; }),
              0);
    // The doubled backslashes look for the escape spelled out as visible text. The letters after
    // it show that the start of the value survives the cut.
    EXPECT_NE(outcome.errors.find("\\x1b[31m\\x07aaa"), std::string::npos) << "shown escaped";
  }
}

TEST_F(CommandLineTest, HelpAndVersionSucceedWithoutLaunching) {
  struct Case {
    const char* flag;
    std::vector<std::string> mustSay;
  } cases[] = {
      {"--help", {"--headless", "--fullscreen", "--lang en|ru", "--version", "--size", "--epoch"}},
      {"--version", {"sample-game 0.3.1\n"}},
  };
  for (const Case& c : cases) {
    TouchRecordingApp app;
    ::testing::internal::CaptureStdout();
    // run() captures only the error stream, so standard output needs the capture around it.
    Outcome outcome = run(app, {c.flag});
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(outcome.code, 0) << c.flag;
    for (const std::string& word : c.mustSay) EXPECT_NE(out.find(word), std::string::npos) << c.flag << ": " << word;
    EXPECT_EQ(app.launches, 0) << c.flag;
  }
}

TEST_F(CommandLineTest, HeadlessRunsTheScriptOnTheAskedScreen) {
  std::string log = (folder_ / "sound.log").string();
  std::string tree = (folder_ / "tree.json").string();
  TouchRecordingApp app;
  app.soundOnTouch = "/played.mp3";
  // Script positions are fractions of the screen, so 0.5 0.5 on 640x360 lands at (320, 180). The
  // touch at 0.5 s also sets off the app's sound, which gives the log line its time of 0.500.
  Outcome outcome = run(app, {"--headless", "--size", "640x360", "--epoch", "1000", "--sound-log", log, "--script",
                              script("0.5 tap 0.5 0.5\n1 tree " + tree + "\n")});
  EXPECT_EQ(outcome.code, 0) << outcome.errors;
  EXPECT_EQ(app.launches, 1);
  ASSERT_EQ(app.kinds(), (std::vector<std::string>{"began", "ended"}));
  EXPECT_NEAR(app.seen[0].at.x, 320, 1e-3);
  EXPECT_NEAR(app.seen[0].at.y, 180, 1e-3);
  EXPECT_TRUE(fs::exists(tree));
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "0.500 play /played.mp3");
}

TEST_F(CommandLineTest, EndingItselfIsSuccessAndFailuresAreNot) {
  // In the first row the app ends itself at 1 s, with the tap at 5 s still to come; in the second
  // the script simply runs out without a quit. Both succeed. On Linux /dev/full can be opened but
  // refuses the data, so those rows reach a failure that a missing folder does not.
  struct Case {
    bool endOnBack;
    bool launchSucceeds;
    std::string script;
    int code;
  } cases[] = {
      {true, true, "1 key back\n5 tap 0.5 0.5\n", 0},
      {false, true, "1 key back\n", 0},
      {false, false, "1 quit\n", 1},
      {false, true, "1 tree /no/such/folder/tree.json\n", 1},
      {false, true, "1 tree /dev/full\n", 1},
      {false, true, "1 shot /dev/full\n", 1},
  };
  for (const Case& c : cases) {
    TouchRecordingApp app;
    app.endOnBack = c.endOnBack;
    app.launchSucceeds = c.launchSucceeds;
    Outcome outcome = run(app, {"--headless", "--script", script(c.script)});
    EXPECT_EQ(outcome.code, c.code) << c.script << outcome.errors;
    // A failure must explain itself in exactly one line; for a success the error text is only
    // shown if the code is wrong.
    if (c.code != 0) {
      EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << c.script;
    }
  }
}

}  // namespace
