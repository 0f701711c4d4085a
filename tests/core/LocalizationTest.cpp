// Languages: the first-run rule, the switch, and string tables that are not quite clean.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/ImageButton.h"
#include "engine/KeyValueStore.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "shell/MenuLayer.h"
#include "shell/SplashscreenLayer.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShellTest.h"

namespace {

using shell_test::ShellTest;

// Checks which string table is in use after a start, after a choice and after a switch, and what a
// broken table file gives. The device's language is set through LANG before a launch or restart,
// and the result is read from the splash logo's picture path or from the manager's
// SOUND_PREFIX_PATH string. The table cases replace or remove json/en.json in the test's assets
// and then ask for one key.
class LocalizationTest : public ShellTest {
 protected:
  // The logo the splash screen shows: it names the table that was loaded.
  std::string splashLogo() {
    auto* splash = onScreen<SplashscreenLayer>();
    if (!splash) return "";
    for (auto* sprite : test_support::findAll<engine::Sprite>(nullptr, splash)) {
      // rfind from position 0 can match only at the very start, so this is a prefix test.
      if (sprite->picturePath().rfind("splashscreen/logo_", 0) == 0) return sprite->picturePath();
    }
    return "";
  }
};

TEST_F(LocalizationTest, FirstStartFollowsTheDeviceWithoutStoringALanguage) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  ASSERT_TRUE(launch());
  EXPECT_EQ(splashLogo(), "splashscreen/logo_ru.png");
  // The fallback here is true, so false can only come from a stored value: the start has marked
  // the first run as done, yet left the language key absent.
  EXPECT_FALSE(engine::KeyValueStore::shared().getBool("is_first_run", true));
  EXPECT_FALSE(engine::KeyValueStore::shared().contains("key_setting_language"));

  // Nothing was chosen, so the next start follows the device again.
  setenv("LANG", "en_GB.UTF-8", 1);
  restart();
  EXPECT_EQ(splashLogo(), "splashscreen/logo_en.png");
}

TEST_F(LocalizationTest, AChosenLanguageHoldsOnEveryLaterStart) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  launchToMenu();
  // The button shows the language in use, so on a Russian device it is found by menu/ru.png, and
  // the tap switches to English.
  auto languageButton = test_support::findAll<engine::ImageButton>([](engine::ImageButton* button) {
    return button->normalImage() && button->normalImage()->picturePath() == "menu/ru.png";
  });
  ASSERT_EQ(languageButton.size(), 1u);
  tap(languageButton.front());

  // The Russian device is the telling one: if the stored choice were ignored, its logo would be
  // logo_ru.png.
  for (const char* device : {"ru_RU.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
    setenv("LANG", device, 1);
    restart();
    EXPECT_EQ(splashLogo(), "splashscreen/logo_en.png") << device;
  }
}

TEST_F(LocalizationTest, ObserversOfTheSwitchReadTheNewTable) {
  EXPECT_EQ(LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH"), "en/");
  std::string seen;
  // The callback reads the table during the notification, so the new table must be in place before
  // observers are told. It writes to a local variable, hence the removal at the end of the test.
  engine::NotificationCenter::shared().addObserver(this, LocalizationManager::kLanguageChangedNotification, [&](engine::Object*) {
    seen = LocalizationManager::getInstanse()->getStringForKey("SOUND_PREFIX_PATH");
  });

  LocalizationManager::changeLocalTo(Local::Russian);

  EXPECT_EQ(seen, "ru/");
  EXPECT_EQ(Settings::getCurrentLocal(), Local::Russian);
  engine::NotificationCenter::shared().removeAllObservations(this);
}

struct TableCase {
  const char* name;
  std::optional<std::string> file;  // none: the table is missing
  const char* key;
  const char* value;
};

class StringTables : public ShellTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(StringTables, GiveTheFirstStringOrNothing) {
  const TableCase& table = GetParam();
  // No value removes the file, while an empty string writes a file of no bytes.
  if (table.file) {
    assets.write("json/en.json", *table.file);
  } else {
    assets.remove("json/en.json");
  }
  EXPECT_EQ(LocalizationManager::getInstanse()->getStringForKey(table.key), table.value);
}

// Text after the closing brace is ignored, but without that brace even a complete pair gives
// nothing. Of two equal keys the first wins, a key must match whole, and a value that is not a
// string reads as empty. The 300000 nested brackets would exhaust the stack of a reader that calls
// itself for each level, yet A must still be found. The zero byte is added as a string of its own
// because a std::string built from a plain literal ends at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Files, StringTables,
    ::testing::Values(
        TableCase{"TrailingBytes", std::string("{\"A\": \"x\"}\n") + std::string(1, '\0') + "\xff trailing", "A", "x"},
        TableCase{"TrailingText", std::string("{\"A\": \"x\", \"B\": \"y\"}   and then some"), "B", "y"},
        TableCase{"DuplicateKeys", std::string("{\"A\": \"first\", \"A\": \"second\"}"), "A", "first"},
        TableCase{"PrefixOfAKey", std::string("{\"AB\": \"x\"}"), "A", ""},
        TableCase{"MissingKey", std::string("{\"A\": \"x\"}"), "B", ""},
        TableCase{"NumberValue", std::string("{\"A\": 5}"), "A", ""},
        TableCase{"ObjectValue", std::string("{\"A\": {\"B\": \"x\"}}"), "A", ""},
        TableCase{"NoClosingBrace", std::string("{\"A\": \"x\""), "A", ""},
        TableCase{"ArrayRoot", std::string("[{\"A\": \"x\"}]"), "A", ""},
        TableCase{"Empty", std::string(), "A", ""},
        TableCase{"Missing", std::nullopt, "A", ""},
        TableCase{"NestedDeeperThanTheStack",
                  "{\"A\": \"x\", \"B\": " + std::string(300000, '[') + std::string(300000, ']') + "}", "A", "x"},
        TableCase{"Utf8", std::string("{\"A\": \"\xd1\x81\xd0\xb5\xd0\xbc\xd1\x8c\"}"), "A", "\xd1\x81\xd0\xb5\xd0\xbc\xd1\x8c"}),
    CaseName());

}  // namespace
