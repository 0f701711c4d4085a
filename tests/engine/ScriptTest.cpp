/*
 * Drives the headless runner with short text scripts and checks what an application sees, when it
 * sees it, and which files come out. A test launches a recording application first, then passes
 * runScript the script, a path for the sound log, empty where none is wanted, and a string for the
 * error. Times are read from the runner's own clock, so they can be compared closely. Scripts,
 * logs and pictures use a temporary folder made before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TouchRecordingApp.h"
#include "engine/FileSystem.h"
#include "engine/HeadlessRunner.h"

namespace fs = std::filesystem;
using engine::HeadlessRunner;

namespace {

// Binary mode keeps PNG bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder_ = fs::temp_directory_path() / ("script-test-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(ScriptTest, ABadLineIsReportedByNumberBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* mentions;
  } cases[] = {
      {"0 tap 0.5 0.5\n1 jump 0.5 0.5\n", "line 2"},
      {"0 tap 0.5\n", "line 1"},
      {"0 tap 0.5 0.5 0.5\n", "line 1"},
      {"# comment\n\n0.5 tap x 0.5\n", "line 3"},
      {"abc tap 0.5 0.5\n", "line 1"},
      {"-1 tap 0.5 0.5\n", "line 1"},
      {"2 tap 0.5 0.5\n1 tap 0.5 0.5\n", "line 2"},
      {"0 drag 0 0 1 1\n", "line 1"},
      {"0 drag 0 0 1 1 -2\n", "line 1"},
      {"0 key home\n", "line 1"},
      {"0 key 10\n", "line 1"},
      {"0 key\n", "line 1"},
      {"0 shot\n", "line 1"},
      {"0 tree a.json b.json\n", "line 1"},
      {"0 quit now\n", "line 1"},
      {"0\n", "line 1"},
      {"0 tap nan 0.5\n", "line 1"},
      {"0 tap 0.5 0.5\n0 tap 0.5 0.5\n3 tap 1e 0\n", "line 3"},
  };
  for (const Case& c : cases) {
    HeadlessRunner runner;
    TouchRecordingApp app;
    runner.launch(app);
    std::string error;
    EXPECT_FALSE(runner.runScript(c.script, "", error)) << c.script;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.script << " -> " << error;
    // The whole script is checked before its first step: in the last case two good taps precede
    // the bad line, yet no touch arrives and the clock stays at 0.
    EXPECT_TRUE(app.seen.empty()) << c.script;
    EXPECT_EQ(runner.now(), 0) << c.script;
  }
}

TEST_F(ScriptTest, StepsRunAtTheirTimesAndTheSoundLogFollows) {
  HeadlessRunner runner;
  TouchRecordingApp app;
  engine::FileSystem& files = engine::FileSystem::shared();
  std::string savedRoot = files.assetRoot();
  // The root has to be set before fullPath, which looks the sound up there; the log then names it
  // relative to that root. It is shared by the whole process, hence the saved copy.
  files.setAssetRoot(folder_.string());
  std::ofstream(file("voice.mp3")) << "not played headless";
  app.soundOnTouch = files.fullPath("voice.mp3");
  runner.launch(app);
  std::string script =
      "# a comment line, then a blank one\n"
      "\n"
      "0.5 tap 0.25 0.75   # trailing comment\n"
      "1   drag 0 0 1 1 0.5\n"
      "2.25 key back\n"
      "3 tree " + file("tree.json") + "\n";
  std::string error;
  ASSERT_TRUE(runner.runScript(script, file("sounds.log"), error)) << error;
  files.setAssetRoot(savedRoot);

  // Two events for the tap, two for the ends of the drag, 30 moves for its half second at one a
  // frame, and one for the back key.
  ASSERT_EQ(app.kinds().size(), 2u + 2u + 30u + 1u);
  EXPECT_NEAR(app.seen[0].time, 0.5, 1e-6);
  // Script positions are fractions of the screen: 0.25 of 1280 is 320 and 0.75 of 720 is 540.
  EXPECT_NEAR(app.seen[0].at.x, 320, 1e-3);
  EXPECT_NEAR(app.seen[0].at.y, 540, 1e-3);
  EXPECT_NEAR(app.seen[2].time, 1.0, 1e-6);
  EXPECT_EQ(app.seen.back().what, "back");
  EXPECT_NEAR(app.seen.back().time, 2.25, 1e-6);
  EXPECT_NEAR(runner.now(), 3.0, 1e-9);
  EXPECT_EQ(readText(file("sounds.log")), "0.500 play voice.mp3\n1.000 play voice.mp3\n2.250 stop\n");
  rapidjson::Document tree;
  tree.Parse(readText(file("tree.json")).c_str());
  ASSERT_FALSE(tree.HasParseError());
  EXPECT_STREQ(tree["root"]["class"].GetString(), "Scene");
}

// Steps after the end are dropped, and the clock stops where the run ended. A tap lasts one frame
// from began to ended, so a script whose last step is a tap at 2 ends at 2 plus kFrame. Keys given
// for the same time arrive in script order.
TEST_F(ScriptTest, TheRunEndsAtQuitOrWhenTheApplicationEnds) {
  struct Case {
    const char* script;
    bool endOnBack;
    std::vector<std::string> seen;
    double endsAt;
  } cases[] = {
      {"1 tap 0.5 0.5\n2 quit\n3 tap 0.5 0.5\n", false, {"began", "ended"}, 2.0},
      {"1 key back\n2 tap 0.5 0.5\n", true, {"back"}, 1.0},
      {"1 key back\n2 tap 0.5 0.5\n", false, {"back", "began", "ended"}, 2.0 + HeadlessRunner::kFrame},
      {"", false, {}, 0.0},
      {"1 key 7\n1 key 0\n1.5 key backspace\n2 key enter\n", false, {"digit 7", "digit 0", "backspace", "enter"}, 2.0},
  };
  for (const Case& c : cases) {
    HeadlessRunner runner;
    TouchRecordingApp app;
    app.endOnBack = c.endOnBack;
    runner.launch(app);
    std::string error;
    EXPECT_TRUE(runner.runScript(c.script, file("sounds.log"), error)) << c.script << error;
    EXPECT_EQ(app.kinds(), c.seen) << c.script;
    EXPECT_NEAR(runner.now(), c.endsAt, 1e-9) << c.script;
    EXPECT_TRUE(fs::exists(file("sounds.log"))) << "written however the run ends";
    // Removed so that the next case cannot pass on a log left by this one.
    fs::remove(file("sounds.log"));
  }
}

TEST_F(ScriptTest, ShotsArePngsOfTheScreenSize) {
  HeadlessRunner::Options options;
  options.width = 320;
  options.height = 200;
  HeadlessRunner runner(options);
  TouchRecordingApp app;
  runner.launch(app);
  std::string error;
  ASSERT_TRUE(runner.runScript("0.1 shot " + file("a.png") + "\n", "", error)) << error;
  std::string png = readText(file("a.png"));
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // PNG stores width and height as four bytes each, highest first, at 16 and 20, which is why at
  // least 24 bytes are needed. The casts matter: 200 is the byte 0xC8, which a signed char would
  // turn into -56.
  auto bigEndian = [&png](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 320u);
  EXPECT_EQ(bigEndian(20), 200u);

  // The line is well formed, so the failure comes when the picture is written, and it is still
  // reported by line number.
  EXPECT_FALSE(runner.runScript("0.2 shot /no/such/folder/a.png\n", "", error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

}  // namespace
