// String tables. Two kinds of input, told by the first byte:
// - raw text: whatever it holds, every key gives the text of its first member when that
//   is a string and "" otherwise, and a table that does not read gives "" for all;
// - a table written from the input (names and texts of any bytes, escaped as JSON
//   writes them, some names twice, bytes without a brace after the end): every name
//   gives the text of its first entry.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "FuzzCheck.h"
#include "core/LocalizationManager.h"

namespace {

// The first string member of each name in a document read independently.
std::map<std::string, std::string> firstStrings(const std::string& text, std::vector<std::string>& names) {
  std::map<std::string, std::string> found;
  const size_t end = text.rfind('}');
  if (end == std::string::npos) return found;
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), end + 1);
  if (document.HasParseError() || !document.IsObject()) return found;
  std::map<std::string, bool> seen;
  for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
    std::string name(member->name.GetString(), member->name.GetStringLength());
    names.push_back(name);
    if (seen[name]) continue;
    seen[name] = true;
    found[name] = member->value.IsString() ? std::string(member->value.GetString(), member->value.GetStringLength()) : "";
  }
  return found;
}

std::string writeTable(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& tail) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto& [name, text] : entries) {
    writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + tail;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The manager reads the language from the settings: a folder of the fuzzer's own.
  static std::string folder = (std::filesystem::temp_directory_path() / ("string-table-fuzz-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  LocalizationManager* manager = LocalizationManager::getInstanse();
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    manager->parseText(input);
    std::vector<std::string> names;
    const auto expected = firstStrings(input, names);
    for (const auto& [name, text] : expected) FUZZ_CHECK(manager->getStringForKey(name) == text, name);
    if (expected.empty()) FUZZ_CHECK(manager->getStringForKey("").empty(), "a table that does not read");
    return 0;
  }
  // Entries split at 0x01, name and text at 0x02; every byte else is part of them.
  std::vector<std::pair<std::string, std::string>> entries;
  std::string tail;
  std::string* into = nullptr;
  size_t i = 0;
  for (; i < input.size(); ++i) {
    const char c = input[i];
    if (c == '\x03') break;
    if (c == '\x01' || !into) {
      entries.emplace_back();
      into = &entries.back().first;
      if (c == '\x01') continue;
    }
    if (c == '\x02' && into == &entries.back().first) {
      into = &entries.back().second;
      continue;
    }
    *into += c;
  }
  for (++i; i < input.size(); ++i) {
    if (input[i] != '}') tail += input[i];
  }
  if (!entries.empty() && entries.size() > 1) entries.push_back(entries.front());  // a name twice
  if (!entries.empty() && entries.size() > 1) entries.back().second += "?";  // the later text differs
  manager->parseText(writeTable(entries, tail));
  std::map<std::string, std::string> first;
  for (const auto& [name, text] : entries) first.emplace(name, text);
  for (const auto& [name, text] : first) FUZZ_CHECK(manager->getStringForKey(name) == text, name);
  return 0;
}
