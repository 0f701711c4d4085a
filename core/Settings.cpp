#include "core/Settings.h"

#include "engine/FileSystem.h"
#include "engine/KeyValueStore.h"
#include "engine/LaunchOptions.h"

namespace {

const char* const kSoundEnabledKey = "key_sound_is_enabled";
const char* const kLanguageKey = "key_setting_language";
const char* const kBigNumbersProgressKey = "key_learn_big_numbers_progress";
const int kNoLanguage = -1;

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

// -1 when the command line asked for no language (or the user has chosen one since).
int languageOfThisRun = kNoLanguage;

}  // namespace

bool Settings::isSoundEnabled() { return store().getBool(kSoundEnabledKey, true); }

void Settings::setSoundEnabled(bool enabled) { store().setBool(kSoundEnabledKey, enabled); }

void Settings::takeLanguageOfThisRun() {
  const std::string asked = engine::launchOptions().value("--lang");
  languageOfThisRun = asked == "ru"   ? static_cast<int>(Local::Russian)
                      : asked == "en" ? static_cast<int>(Local::English)
                                      : kNoLanguage;
}

bool Settings::hasLanguageOfThisRun() { return languageOfThisRun != kNoLanguage; }

Local Settings::getCurrentLocal() {
  if (hasLanguageOfThisRun()) return static_cast<Local>(languageOfThisRun);
  // A value that is no language (a damaged or foreign settings file) counts as unset,
  // so every screen can rely on getting one of the two languages.
  int stored = store().getInteger(kLanguageKey, kNoLanguage);
  if (stored == static_cast<int>(Local::English) || stored == static_cast<int>(Local::Russian)) {
    return static_cast<Local>(stored);
  }
  return getDefaultLanguage();
}

bool Settings::hasChosenLanguage() { return store().contains(kLanguageKey); }

void Settings::setCurrentLocal(Local local) {
  languageOfThisRun = kNoLanguage;
  store().setInteger(kLanguageKey, static_cast<int>(local));
}

Local Settings::getDefaultLanguage() {
  return engine::FileSystem::shared().systemLanguage() == "ru" ? Local::Russian : Local::English;
}

int Settings::getBigNumbersProgress() { return store().getInteger(kBigNumbersProgressKey, 0); }

void Settings::setBigNumbersProgress(int progress) { store().setInteger(kBigNumbersProgressKey, progress); }
