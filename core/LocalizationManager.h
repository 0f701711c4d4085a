#pragma once
// The texts of the current language, read from its JSON string table, and the switch
// between the two languages. One instance at a time: switching the language drops it,
// so the next access loads the other table.

#include <string>

#include <rapidjson/document.h>

#include "core/Local.h"

class LocalizationManager {
 public:
  // The manager of the current language, made on first use (never null).
  static LocalizationManager* getInstanse();
  // The string stored under key; empty when the table lacks it or holds no string there.
  std::string getStringForKey(const std::string& key) const;

  // What changeLocalTo posts through engine::NotificationCenter once the language changed.
  static constexpr const char* kLanguageChangedNotification = "change_language_notification_post";

  // Stores the language, drops the loaded table and posts kLanguageChangedNotification
  // (observers may load the new table at once).
  static void changeLocalTo(Local local);
  // The language to load: the device's on the very first run, the stored one after.
  static Local getLocal();

  // Forgets the loaded table without storing anything, as a new process would start.
  static void forgetLoadedTable();

  // Reads one table into this manager's document; a missing or broken file leaves it empty.
  void parseFileToFileName(const std::string& fileName);
  // The same for a table's text.
  void parseText(std::string text);

 private:
  explicit LocalizationManager(Local local);

  rapidjson::Document document;  // owns all its strings
  unsigned readWithLookups = 0;  // the file lookups' generation the table was read under
  static LocalizationManager* instance;  // owned; null until the first access and after each switch
};
