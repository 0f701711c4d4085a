// Settings on a fresh installation, across restarts and with a damaged language value.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/GameMenu.h"
#include "core/Settings.h"
#include "core/LocalizationManager.h"
#include "engine/ImageButton.h"
#include "shell/AboutLayer.h"
#include "engine/KeyValueStore.h"
#include "engine/LaunchOptions.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;

// Each case becomes one test, which sets the device's LANG and then reads the language back.
struct DeviceCase {
  const char* lang;  // the device's LANG
  Local language;    // what a fresh installation speaks there
};

class FreshInstallation : public ShellTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(FreshInstallation, StartsWithSoundOnNoProgressAndTheDeviceLanguage) {
  // The last argument, 1, replaces the LANG of the machine running the tests. It is set before the
  // first read, because with nothing saved the answer depends on it.
  setenv("LANG", GetParam().lang, 1);
  EXPECT_TRUE(Settings::isSoundEnabled());
  EXPECT_EQ(Settings::getBigNumbersProgress(), 0);
  EXPECT_EQ(Settings::getCurrentLocal(), GetParam().language);
}

// German and the bare "C" locale both expect English, so a device language other than Russian
// falls back to English here.
INSTANTIATE_TEST_SUITE_P(Devices, FreshInstallation,
                         ::testing::Values(DeviceCase{"ru_RU.UTF-8", Local::Russian},
                                           DeviceCase{"en_US.UTF-8", Local::English},
                                           DeviceCase{"de_DE.UTF-8", Local::English}, DeviceCase{"C", Local::English}));

// The choices differ from what a fresh installation on this Russian device would give (Russian,
// sound on, progress 0), so a value lost on the way to storage can't pass by luck.
TEST_F(ShellTest, ChoicesSurviveARestart) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  Settings::setCurrentLocal(Local::English);
  Settings::setSoundEnabled(false);
  Settings::setBigNumbersProgress(37);

  // Reloading stands in for the restart: what is read below has to come from storage, not from
  // values left in memory.
  engine::KeyValueStore::shared().reload();

  EXPECT_EQ(Settings::getCurrentLocal(), Local::English);
  EXPECT_FALSE(Settings::isSoundEnabled());
  EXPECT_EQ(Settings::getBigNumbersProgress(), 37);
}

TEST_F(ShellTest, AnUnreadableSettingsFileReadsAsAFreshInstallation) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  Settings::setSoundEnabled(false);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the reload reads the file. Sound was saved as off first, so reading it as on shows that the
  // old value is gone.
  std::ofstream(engine::KeyValueStore::shared().filePath(), std::ios::binary | std::ios::trunc) << "\x01{\"key_sound";
  engine::KeyValueStore::shared().reload();

  EXPECT_TRUE(Settings::isSoundEnabled());
  EXPECT_EQ(Settings::getCurrentLocal(), Local::Russian);
  EXPECT_EQ(Settings::getBigNumbersProgress(), 0);
}

// The stored number is a plain int because some cases lie outside the languages.
struct StoredLanguageCase {
  int stored;
  const char* lang;
  Local language;
};

class StoredLanguage : public ShellTest, public ::testing::WithParamInterface<StoredLanguageCase> {};

// A value that names no language counts as unset, so the device's language applies.
TEST_P(StoredLanguage, IsReadAsALanguageOrAsUnset) {
  setenv("LANG", GetParam().lang, 1);
  // The number goes straight into the store, past Settings::setCurrentLocal, which takes a Local.
  engine::KeyValueStore::shared().setInteger("key_setting_language", GetParam().stored);
  engine::KeyValueStore::shared().reload();
  EXPECT_EQ(Settings::getCurrentLocal(), GetParam().language);
}

// 0 and 1 are each paired with a device of the other language, so only the stored value can
// explain the result. 2 runs on both devices and follows the device each time.
INSTANTIATE_TEST_SUITE_P(Values, StoredLanguage,
                         ::testing::Values(StoredLanguageCase{0, "ru_RU.UTF-8", Local::English},
                                           StoredLanguageCase{1, "en_US.UTF-8", Local::Russian},
                                           StoredLanguageCase{2, "ru_RU.UTF-8", Local::Russian},
                                           StoredLanguageCase{2, "en_US.UTF-8", Local::English},
                                           StoredLanguageCase{-1, "ru_RU.UTF-8", Local::Russian},
                                           StoredLanguageCase{1000, "en_US.UTF-8", Local::English}));

}  // namespace

namespace {

// A language asked for on the command line speaks for this run only: the saved choice
// stays, and a choice the child makes during the run is saved as usual.
TEST_F(ShellTest, TheCommandLineLanguageLastsOneRunAndStoresNothing) {
  setenv("LANG", "en_US.UTF-8", 1);
  Settings::setCurrentLocal(Local::English);
  engine::setLaunchOptions(engine::LaunchOptions{{{"--lang", "ru"}}});
  launch();
  engine::setLaunchOptions(engine::LaunchOptions{});
  EXPECT_EQ(Settings::getCurrentLocal(), Local::Russian);
  EXPECT_EQ(LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH"), "ru/");
  EXPECT_EQ(engine::KeyValueStore::shared().getInteger("key_setting_language", -1), 0);

  engine::KeyValueStore::shared().reload();
  launch();
  EXPECT_EQ(Settings::getCurrentLocal(), Local::English);

  engine::setLaunchOptions(engine::LaunchOptions{{{"--lang", "ru"}}});
  launch();
  engine::setLaunchOptions(engine::LaunchOptions{});
  LocalizationManager::changeLocalTo(Local::English);
  EXPECT_EQ(Settings::getCurrentLocal(), Local::English);
  EXPECT_EQ(engine::KeyValueStore::shared().getInteger("key_setting_language", -1), 0);
}

struct RunLanguageCase {
  const char* name;
  const char* flag;    // the command line's language
  const char* device;  // LANG
  bool inGameMenu;     // the switch of the in-game menu, else the main menu's
};

class SwitchDuringARun : public ShellTest, public ::testing::WithParamInterface<RunLanguageCase> {};

// On a fresh installation started with a language on the command line, the child's
// switch must change the texts and voices too, not only the button and the saved choice.
TEST_P(SwitchDuringARun, TheChildsChoiceWins) {
  const RunLanguageCase& c = GetParam();
  setenv("LANG", c.device, 1);
  engine::setLaunchOptions(engine::LaunchOptions{{{"--lang", c.flag}}});
  launchToMenu();
  engine::setLaunchOptions(engine::LaunchOptions{});
  const bool wasEnglish = std::string(c.flag) == "en";
  ASSERT_EQ(LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH"), wasEnglish ? "en/" : "ru/");

  if (c.inGameMenu) {
    show(AboutLayer::create());
    tap(test_support::find(GameMenu::kArrowTag));
    settle();
    tap(test_support::find(GameMenu::kLanguageTag), 0.1f, 0.1f);  // the test pictures overlap in the middle
  } else {
    const char* picture = wasEnglish ? "menu/en.png" : "menu/ru.png";
    auto buttons = test_support::findAll<engine::ImageButton>([picture](engine::ImageButton* button) {
      return button->normalImage() && button->normalImage()->picturePath() == picture;
    });
    ASSERT_EQ(buttons.size(), 1u);
    tap(buttons.front());
  }

  const Local chosen = wasEnglish ? Local::Russian : Local::English;
  EXPECT_EQ(Settings::getCurrentLocal(), chosen);
  EXPECT_EQ(engine::KeyValueStore::shared().getInteger("key_setting_language", -1), static_cast<int>(chosen));
  EXPECT_EQ(LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH"), wasEnglish ? "ru/" : "en/");

  // The choice holds on the next start, with no flag.
  restart();
  EXPECT_EQ(LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH"), wasEnglish ? "ru/" : "en/");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SwitchDuringARun,
    ::testing::Values(RunLanguageCase{"EnglishOnAnEnglishDeviceByTheMainMenu", "en", "en_US.UTF-8", false},
                      RunLanguageCase{"EnglishOnAnEnglishDeviceByTheInGameMenu", "en", "en_US.UTF-8", true},
                      RunLanguageCase{"RussianOnARussianDeviceByTheMainMenu", "ru", "ru_RU.UTF-8", false},
                      RunLanguageCase{"RussianOnARussianDeviceByTheInGameMenu", "ru", "ru_RU.UTF-8", true},
                      RunLanguageCase{"RussianOnAnEnglishDeviceByTheInGameMenu", "ru", "en_US.UTF-8", true}),
    CaseName());

}  // namespace
