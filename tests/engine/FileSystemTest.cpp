/*
 * Checks how FileSystem finds, reads and refuses asset files, where it puts writable data, and how
 * it picks the system language from the environment. The file tests build a small tree of their
 * own in the temp folder, point the shared FileSystem at it and put the old root back afterwards.
 * The language tests change the process environment instead and rely on a guard object to restore
 * it. Both kinds touch state that the whole process shares, so a test that fails to restore it
 * would disturb the ones after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/FileSystem.h"

namespace fs = std::filesystem;
using engine::FileSystem;

namespace {

void writeFile(const fs::path& path, const std::string& content) {
  // Opening a stream does not create folders, so they have to exist before the next line. The
  // temporary stream there closes at the end of its statement, so the content is on disk when the
  // function returns.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A private asset tree: "a.txt" at the root and in "medium", "pic.png" only in the sets,
// "voice.mp3" only under "sounds".
class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = FileSystem::shared().assetRoot();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's tree.
    root_ = fs::temp_directory_path() / ("fs-test-" + std::to_string(getpid()));
    writeFile(root_ / "a.txt", "root");
    writeFile(root_ / "medium/a.txt", "medium");
    writeFile(root_ / "small/pic.png", "small picture");
    writeFile(root_ / "medium/pic.png", "medium picture");
    writeFile(root_ / "sounds/en/voice.mp3", "voice");
    // A folder with a picture's name, for the check that a lookup does not take a folder for a
    // file.
    fs::create_directories(root_ / "medium/folder.png");
    FileSystem::shared().setAssetRoot(root_.string());
    FileSystem::shared().resetSearchPaths();
  }
  void TearDown() override {
    FileSystem::shared().resetSearchPaths();
    FileSystem::shared().setAssetRoot(savedRoot_);
    fs::remove_all(root_);
  }
  std::string read(const std::string& relative) {
    std::optional<std::string> content = FileSystem::shared().readFile(relative);
    return content ? *content : "<none>";
  }
  fs::path root_;
  std::string savedRoot_;
};

// "a.txt" is both at the root and in "medium", and the root wins. "pic.png" is not at the root, so
// the first added folder that has it decides, here "medium". The voice is found by its full path
// from the root or, through "sounds", by the shorter one.
TEST_F(FileSystemTest, TheRootComesFirstThenFoldersInTheOrderAdded) {
  FileSystem& files = FileSystem::shared();
  files.addSearchPath("medium");
  files.addSearchPath("sounds");
  struct Case {
    const char* path;
    const char* content;
  } cases[] = {
      {"a.txt", "root"},
      {"pic.png", "medium picture"},
      {"en/voice.mp3", "voice"},
      {"sounds/en/voice.mp3", "voice"},
      {"missing.png", "<none>"},
      {"folder.png", "<none>"},  // a folder is not a file
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.path), c.content) << c.path;
  EXPECT_EQ(files.fullPath("pic.png"), (root_ / "medium/pic.png").string());

  // Without the reset "medium" would still be searched before "small" and give the other picture.
  files.resetSearchPaths();
  files.addSearchPath("small");
  EXPECT_EQ(read("pic.png"), "small picture");
}

TEST_F(FileSystemTest, ReadsAFileWholeWhateverItsSizeAndBytes) {
  // Around the size of one read, with every byte value (zeros and line ends among them).
  for (size_t size : {0, 1, 16383, 16384, 16385, 40000}) {
    std::string bytes(size, '\0');
    // Since 7 and 256 share no factor, any 256 bytes in a row hold each value once, so the sizes
    // from 16383 up cover them all.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7) % 256);
    writeFile(root_ / "bytes.bin", bytes);
    EXPECT_EQ(read("bytes.bin"), bytes) << size;
  }
}

// The form of the path decides, not only where it leads: an absolute path into the tree and
// "medium/../a.txt" are refused too, though both name a file inside it. The empty path is refused
// as well.
TEST_F(FileSystemTest, RefusesPathsThatLeaveTheAssetTree) {
  FileSystem& files = FileSystem::shared();
  files.addSearchPath("medium");
  // This file really exists next to the tree, so the refusal below cannot come from a file that is
  // merely missing.
  writeFile(root_.parent_path() / ("outside-" + std::to_string(getpid()) + ".txt"), "secret");
  for (std::string path : {std::string(""), (root_ / "a.txt").string(), std::string("../a.txt"),
                           std::string("medium/../a.txt"), "../outside-" + std::to_string(getpid()) + ".txt"}) {
    EXPECT_EQ(files.fullPath(path), "") << path;
    EXPECT_FALSE(files.readFile(path).has_value()) << path;
  }
  fs::remove(root_.parent_path() / ("outside-" + std::to_string(getpid()) + ".txt"));
}

TEST_F(FileSystemTest, RelativeToRootUndoesTheLookup) {
  FileSystem& files = FileSystem::shared();
  files.addSearchPath("sounds");
  EXPECT_EQ(files.relativeToRoot(files.fullPath("en/voice.mp3")), "sounds/en/voice.mp3");
  // A path outside the root comes back unchanged.
  EXPECT_EQ(files.relativeToRoot("/elsewhere/x.mp3"), "/elsewhere/x.mp3");
}

TEST_F(FileSystemTest, WritableFolderIsCreatedInTheDataFolder) {
  std::string folder = FileSystem::shared().writableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::is_directory(folder));
  // XDG_DATA_HOME must be set for this test, as the string is built straight from what getenv
  // returns.
  EXPECT_EQ(folder, std::string(std::getenv("XDG_DATA_HOME")) + "/sample-game/");
}

// Saves the four locale variables when made and puts them back when destroyed, also when a test
// leaves early. The tests in between may set or unset them freely.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copies the text, because a later setenv may invalidate the pointer from getenv, and keeps
      // unset apart from set but empty.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~LocaleEnvironment() {
    for (size_t i = 0; i < 4; ++i) set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  // Null removes the variable and "" sets it to empty; the tests need both states.
  static void set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* kNames[4] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

 private:
  // One entry for each name in kNames, in the same order, which lets the destructor match them by
  // index.
  std::vector<std::optional<std::string>> saved_;
};

TEST(SystemLanguage, FirstSetVariableDecides) {
  LocaleEnvironment restore;
  // LANGUAGE would go before the variables tested here, so a value from the user's own session has
  // to be cleared.
  LocaleEnvironment::set("LANGUAGE", nullptr);
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "ru"},
      {"de_DE@euro", "ru_RU.UTF-8", "en_US.UTF-8", "de"},
      {"", "", "ru_RU", "ru"},  // set but empty does not count
      {nullptr, nullptr, "C", "en"},
      {"POSIX", nullptr, "ru_RU.UTF-8", "en"},
      {nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, "ru", "ru"},
  };
  // The order is LC_ALL, LC_MESSAGES, LANG, and the language is the part before the underscore:
  // "de_DE@euro" in LC_ALL gives "de" whatever the other two say. "POSIX" there counts as set and
  // means English, so the Russian LANG is not looked at.
  for (const Case& c : cases) {
    LocaleEnvironment::set("LC_ALL", c.lcAll);
    LocaleEnvironment::set("LC_MESSAGES", c.lcMessages);
    LocaleEnvironment::set("LANG", c.lang);
    EXPECT_EQ(FileSystem::shared().systemLanguage(), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// LANGUAGE, a list of languages in order of preference, goes before the locale, as for
// every program translated with gettext, unless the locale is C, where it is ignored.
TEST(SystemLanguage, TheLanguageListComesFirstUnlessTheLocaleIsC) {
  LocaleEnvironment restore;
  // With both cleared, LANG alone makes the locale. In the last case it is unset too, which counts
  // as the C locale, so the list "ru" is ignored and the answer is "en".
  LocaleEnvironment::set("LC_ALL", nullptr);
  LocaleEnvironment::set("LC_MESSAGES", nullptr);
  struct Case {
    const char* language;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"ru", "en_US.UTF-8", "ru"},
      {"ru_RU:en", "en_GB.UTF-8", "ru"},
      {"en:ru", "ru_RU.UTF-8", "en"},
      {"", "ru_RU.UTF-8", "ru"},     // set but empty does not count
      {":ru", "en_US.UTF-8", "ru"},  // an empty entry is skipped
      {"ru", "C", "en"},
      {"ru", "C.UTF-8", "en"},
      {"ru", nullptr, "en"},
  };
  for (const Case& c : cases) {
    LocaleEnvironment::set("LANGUAGE", c.language);
    LocaleEnvironment::set("LANG", c.lang);
    EXPECT_EQ(FileSystem::shared().systemLanguage(), c.expected) << c.language << " " << (c.lang ? c.lang : "-");
  }
}

}  // namespace
