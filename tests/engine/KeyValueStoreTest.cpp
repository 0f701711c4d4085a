/*
 * Exercises the process-wide key-value store against real files in the folder that XDG_DATA_HOME
 * points to. Most tests write through the setters, call reload so that memory is replaced by what
 * the file holds, and then read back with a default that differs from the stored value. Others put
 * raw bytes on disk first, or fork a second process that writes the same file at the same time.
 * Because the store and the environment are shared by the whole process, tests clear the one and
 * restore the other before they finish.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// The store outlives a single test, so it is emptied both before and after: a test neither sees
// values from an earlier one nor leaves its own behind.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store().clear(); }
  void TearDown() override { store().clear(); }
  static KeyValueStore& store() { return KeyValueStore::shared(); }
  static fs::path folder() { return fs::path(store().filePath()).parent_path(); }
  static void writeRaw(const std::string& text) {
    fs::create_directories(folder());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // following reload. Binary mode keeps them exactly as given.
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
  // The defaults passed here differ from the stored values, so a value lost in the reload would
  // show up as true, 5 or 0.
  EXPECT_FALSE(store().getBool("sound", true));
  EXPECT_EQ(store().getInteger("language", 5), 0);
  EXPECT_EQ(store().getInteger("progress", 0), -7);
  EXPECT_EQ(store().getInteger("absent", 42), 42);
  EXPECT_TRUE(store().contains("progress"));
  EXPECT_FALSE(store().contains("absent"));
  EXPECT_EQ(fs::path(store().filePath()).parent_path().filename(), "sample-game");
}

TEST_F(KeyValueStoreTest, ClearForgetsEverythingAndRemovesTheFile) {
  store().setBool("sound", false);
  store().clear();
  EXPECT_FALSE(fs::exists(store().filePath()));
  // Reading again after the clear proves the value is gone from disk as well as from memory.
  store().reload();
  EXPECT_TRUE(store().getBool("sound", true));
  EXPECT_FALSE(store().contains("sound"));
}

TEST_F(KeyValueStoreTest, BadFilesReadAsDefaultsAndStayUntilTheNextWrite) {
  // Covers text that is no JSON, JSON whose top level is no object, values of the wrong type, a
  // number too large for a 32-bit int, and input cut off halfway. The string with a zero byte
  // needs its explicit length of 16, since construction from a plain literal would stop at that
  // byte.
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
    // Comparing inside EXPECT_TRUE keeps a failure from printing two million characters.
    EXPECT_TRUE(readRaw() == text) << "reading must not rewrite the file";
  }
  // The file still holds the last bad text here, so this write has to replace it with a readable
  // one.
  store().setInteger("language", 1);
  store().reload();
  EXPECT_EQ(store().getInteger("language", 3), 1);
  EXPECT_TRUE(store().getBool("sound", true));
}

TEST_F(KeyValueStoreTest, WrongTypeReadsAsAbsent) {
  store().setBool("flag", true);
  store().setInteger("number", 1);
  store().reload();
  // Neither type converts to the other: a stored true does not read as 1, and a stored 1 does not
  // read as true.
  EXPECT_EQ(store().getInteger("flag", 9), 9);
  EXPECT_FALSE(store().getBool("number", false));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeKeepsValuesForTheSession) {
  // Copied into a string because the later setenv may invalidate the pointer getenv returned. The
  // variable must be set before the test runs.
  std::string savedHome = std::getenv("XDG_DATA_HOME");
  fs::path blocked = fs::path(savedHome) / "blocked";
  fs::create_directories(blocked);
  std::ofstream(blocked / "sample-game") << "a file where the folder should be";
  setenv("XDG_DATA_HOME", blocked.c_str(), 1);
  store().setInteger("during", 2);
  EXPECT_EQ(store().getInteger("during", 0), 2);
  // Nothing could be written, so the value lived in memory only and reload drops it.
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
    // The child never leaves this loop; only the kill ends it, at whatever point of a write it has
    // reached.
    for (int i = 0;; ++i) KeyValueStore::shared().setInteger("counter", i);
  }
  // Let the child get well into its writes before the kill.
  for (int tries = 0; tries < 2000; ++tries) {
    // The parent only reads while it polls, so the counter it sees comes from the child's finished
    // writes. It gives up after 2000 tries.
    store().reload();
    if (store().getInteger("counter", -1) > 20) break;
    usleep(1000);
  }
  kill(child, SIGKILL);
  int status = 0;
  // Waiting makes sure the child is gone before the final read. Its counter only grows, so a value
  // above 20 seen earlier must still be above 20 now.
  waitpid(child, &status, 0);
  store().reload();
  EXPECT_TRUE(store().getBool("kept", false));
  EXPECT_GT(store().getInteger("counter", -1), 20);
}

TEST_F(KeyValueStoreTest, TwoCopiesWritingAtOnceLoseNothing) {
  store().setInteger("first", -1);  // this copy read the file when it started
  pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    KeyValueStore::shared().reload();  // another copy of the game, started at the same time
    for (int i = 0; i < 40; ++i) KeyValueStore::shared().setInteger("second", i);
    // _exit ends the child without running the exit handlers or the rest of the test program it
    // inherited from the fork.
    _exit(0);
  }
  // Both processes hold a memory copy that lacks the other's latest value. Both keys can end at 39
  // only if a write keeps what the file holds for keys it did not change.
  for (int i = 0; i < 40; ++i) store().setInteger("first", i);
  int status = 0;
  waitpid(other, &status, 0);
  store().reload();
  EXPECT_EQ(store().getInteger("first", -2), 39);
  EXPECT_EQ(store().getInteger("second", -2), 39) << "the other copy's values were written over";
}

TEST_F(KeyValueStoreTest, SeveralValuesWrittenTogetherLeaveTheOtherCopysValues) {
  pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    KeyValueStore::shared().reload();
    for (int i = 0; i < 30; ++i) KeyValueStore::shared().setInteger("theirs", i);
    _exit(0);
  }
  // The key a appears twice in one call and the later entry wins: in the last round, i = 29, it
  // gets 29 and then 129, while b gets -29.
  for (int i = 0; i < 30; ++i) store().setIntegers({{"a", i}, {"b", -i}, {"a", i + 100}});
  int status = 0;
  waitpid(other, &status, 0);
  store().reload();
  EXPECT_EQ(store().getInteger("a", 0), 129) << "the later of two changes to one key holds";
  EXPECT_EQ(store().getInteger("b", 0), -29);
  EXPECT_EQ(store().getInteger("theirs", -1), 29);
}

TEST_F(KeyValueStoreTest, WritersThatWereKilledLeaveNoFilesBehind) {
  fs::create_directories(folder());
  for (const char* left : {"settings.json.tmp-123", "settings.json.tmp-4567", "settings.json.tmp"})
    std::ofstream(folder() / left) << "{\"half\": ";
  // A single ordinary write is enough to sweep away the leftovers; only the settings and the lock
  // file remain.
  store().setBool("sound", false);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.lock"}));
}

TEST_F(KeyValueStoreTest, ACorruptFileIsKeptAsideOnceAndSaidSo) {
  // Well-formed JSON that is refused for its size alone: its sound is false, yet the store answers
  // with the default true.
  const std::string big = "{\"sound\": false, \"padding\": \"" + std::string(1100000, 'x') + "\"}";
  struct Case {
    const char* name;
    std::string text;
    bool corrupt;
  } cases[] = {
      {"not settings", "not json at all", true},
      {"over a megabyte", big, true},
      {"good", "{\"language\": 1}", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy left by the previous case would otherwise be taken for this one's.
    fs::remove(store().filePath() + ".corrupt");
    writeRaw(c.text);
    store().reload();
    EXPECT_TRUE(store().getBool("sound", true)) << "read as if absent";
    testing::internal::CaptureStderr();
    // The write, not the reload, sets the bad file aside and prints the one line about it, so
    // stderr is captured around this call only.
    store().setInteger("progress", 3);
    const std::string said = testing::internal::GetCapturedStderr();
    std::ifstream kept(store().filePath() + ".corrupt", std::ios::binary);
    std::ostringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(static_cast<bool>(kept), c.corrupt);
    EXPECT_TRUE(keptText.str() == (c.corrupt ? c.text : "")) << "the copy is the file as it was";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.corrupt ? 1 : 0) << said;
    if (c.corrupt) {
      EXPECT_NE(said.find("settings.json.corrupt"), std::string::npos) << said;
    }
    store().reload();
    EXPECT_EQ(store().getInteger("progress", 0), 3);
  }
  fs::remove(store().filePath() + ".corrupt");
}

TEST_F(KeyValueStoreTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
  const std::string savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome ? savedHome : "";
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const std::string path = store().filePath();  // only looked at: nothing is written there
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(path, std::string(account->pw_dir) + "/.local/share/sample-game/settings.json");
  setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  // Only the pointer's being non-null is tested here; the text was copied before unsetenv.
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
