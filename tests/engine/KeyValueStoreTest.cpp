#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/KeyValueStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store().clear(); }
  void TearDown() override { store().clear(); }
  static KeyValueStore& store() { return KeyValueStore::shared(); }
  static fs::path folder() { return fs::path(store().filePath()).parent_path(); }
  static void writeRaw(const std::string& text) {
    fs::create_directories(folder());
    std::ofstream(store().filePath(), std::ios::binary) << text;
  }
  static std::string readRaw() {
    std::ifstream in(store().filePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
  store().setBool("sound", false);
  store().setInteger("language", 1);
  store().setInteger("progress", -7);
  store().setInteger("language", 0);  // overwritten, not duplicated
  store().reload();
  EXPECT_FALSE(store().getBool("sound", true));
  EXPECT_EQ(store().getInteger("language", 5), 0);
  EXPECT_EQ(store().getInteger("progress", 0), -7);
  EXPECT_EQ(store().getInteger("absent", 42), 42);
  EXPECT_TRUE(store().contains("progress"));
  EXPECT_FALSE(store().contains("absent"));
  EXPECT_EQ(fs::path(store().filePath()).parent_path().filename(), "count-along");
}

TEST_F(KeyValueStoreTest, ClearForgetsEverythingAndRemovesTheFile) {
  store().setBool("sound", false);
  store().clear();
  EXPECT_FALSE(fs::exists(store().filePath()));
  store().reload();
  EXPECT_TRUE(store().getBool("sound", true));
  EXPECT_FALSE(store().contains("sound"));
}

TEST_F(KeyValueStoreTest, BadFilesReadAsDefaultsAndStayUntilTheNextWrite) {
  const std::string files[] = {
      "",
      "{",
      "not json at all",
      "[true, 1]",
      "\x01\x02\xff\xfe",
      "{\"sound\": \"yes\", \"language\": 1.5, \"progress\": 99999999999}",
      "{\"sound\": 1, \"language\": false}",
      std::string("{\"lang\0uage\": 1}", 16),
      "{\"sound\": false, \"sound\": true, \"language\": 1,",
      std::string(2000000, '['),  // nested deeper than any call stack
      "{\"x\":" + std::string(2000000, '{'),
  };
  for (const std::string& text : files) {
    SCOPED_TRACE(text.substr(0, 40));
    writeRaw(text);
    store().reload();
    EXPECT_TRUE(store().getBool("sound", true));
    EXPECT_EQ(store().getInteger("language", 3), 3);
    EXPECT_EQ(store().getInteger("progress", 4), 4);
    EXPECT_TRUE(readRaw() == text) << "reading must not rewrite the file";
  }
  store().setInteger("language", 1);
  store().reload();
  EXPECT_EQ(store().getInteger("language", 3), 1);
  EXPECT_TRUE(store().getBool("sound", true));
}

TEST_F(KeyValueStoreTest, WrongTypeReadsAsAbsent) {
  store().setBool("flag", true);
  store().setInteger("number", 1);
  store().reload();
  EXPECT_EQ(store().getInteger("flag", 9), 9);
  EXPECT_FALSE(store().getBool("number", false));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeKeepsValuesForTheSession) {
  std::string savedHome = std::getenv("XDG_DATA_HOME");
  fs::path blocked = fs::path(savedHome) / "blocked";
  fs::create_directories(blocked);
  std::ofstream(blocked / "count-along") << "a file where the folder should be";
  setenv("XDG_DATA_HOME", blocked.c_str(), 1);
  store().setInteger("during", 2);
  EXPECT_EQ(store().getInteger("during", 0), 2);
  store().reload();
  EXPECT_EQ(store().getInteger("during", 0), 0);
  setenv("XDG_DATA_HOME", savedHome.c_str(), 1);
  fs::remove_all(blocked);
}

TEST_F(KeyValueStoreTest, AKillDuringWritesNeverLosesEarlierValues) {
  store().setBool("kept", true);
  store().setInteger("counter", -1);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int i = 0;; ++i) KeyValueStore::shared().setInteger("counter", i);
  }
  // Let the child get well into its writes before the kill.
  for (int tries = 0; tries < 2000; ++tries) {
    store().reload();
    if (store().getInteger("counter", -1) > 20) break;
    usleep(1000);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  store().reload();
  EXPECT_TRUE(store().getBool("kept", false));
  EXPECT_GT(store().getInteger("counter", -1), 20);
}

}  // namespace
