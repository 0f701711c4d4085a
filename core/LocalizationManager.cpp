#include "core/LocalizationManager.h"

#include "core/Settings.h"
#include "engine/FileSystem.h"
#include "engine/KeyValueStore.h"
#include "engine/NotificationCenter.h"

namespace {

const char* const kFirstRunKey = "is_first_run";

std::string tableFileFor(Local local) {
  switch (local) {
    case Local::English: return "json/en.json";
    case Local::Russian: return "json/ru.json";
  }
  return "";
}

}  // namespace

LocalizationManager* LocalizationManager::instance = nullptr;

LocalizationManager* LocalizationManager::getInstanse() {
  // A table read under other lookups (another asset root or search list; in the browser,
  // before its file had come) is read again, as pictures are.
  if (instance && instance->readWithLookups != engine::FileSystem::shared().lookupGeneration()) forgetLoadedTable();
  if (!instance) instance = new LocalizationManager(getLocal());
  return instance;
}

LocalizationManager::LocalizationManager(Local local) {
  readWithLookups = engine::FileSystem::shared().lookupGeneration();
  document.SetObject();
  parseFileToFileName(tableFileFor(local));
}

void LocalizationManager::parseFileToFileName(const std::string& fileName) {
  std::string text;
  if (!fileName.empty()) text = engine::FileSystem::shared().readFile(fileName).value_or("");
  parseText(std::move(text));
}

void LocalizationManager::parseText(std::string text) {
  // Editors and packers leave bytes after the closing brace; they are not part of the table.
  size_t end = text.rfind('}');
  text = end == std::string::npos ? std::string() : text.substr(0, end + 1);
  // Iterative: a table nested deeper than the call stack must not crash the start.
  // Read into a document of its own: a document's allocator only grows, so parsing into
  // the old one would keep every earlier table's memory for as long as the manager lives.
  rapidjson::Document table;
  table.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (table.HasParseError() || !table.IsObject()) table.SetObject();
  document.Swap(table);
}

std::string LocalizationManager::getStringForKey(const std::string& key) const {
  // FindMember returns the first of two equal names, so the earlier entry of a table wins.
  auto member = document.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
  if (member == document.MemberEnd() || !member->value.IsString()) return "";
  return std::string(member->value.GetString(), member->value.GetStringLength());
}

void LocalizationManager::changeLocalTo(Local local) {
  Settings::setCurrentLocal(local);
  forgetLoadedTable();
  engine::NotificationCenter::shared().post(kLanguageChangedNotification);
}

Local LocalizationManager::getLocal() {
  auto& store = engine::KeyValueStore::shared();
  // A language asked for on the command line leaves the first run unspent, so a choice
  // made during that run must count as the end of it: the stored choice wins.
  if (!store.getBool(kFirstRunKey, true) || Settings::hasLanguageOfThisRun() || Settings::hasChosenLanguage()) {
    return Settings::getCurrentLocal();
  }
  store.setBool(kFirstRunKey, false);
  return Settings::getDefaultLanguage();
}

void LocalizationManager::forgetLoadedTable() {
  delete instance;
  instance = nullptr;
}
