// The settings file, whatever it holds: every boolean and whole number in it reads back
// as written there (the last of a name twice), nothing else reads at all, and a change
// written on top keeps all of them. A file that is not settings is kept aside byte for
// byte, and what is written in its place is settings again.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <string>
#include <variant>

#include <rapidjson/document.h>

#include "FuzzCheck.h"
#include "engine/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<bool, int>;

std::string folder;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

// The values a settings file holds, read independently; false when it is not settings.
bool valuesIn(const std::string& text, std::map<std::string, Value>& values) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (document.HasParseError() || !document.IsObject()) return false;
  for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
    const std::string name(member->name.GetString(), member->name.GetStringLength());
    if (member->value.IsBool()) {
      values[name] = member->value.GetBool();
    } else if (member->value.IsInt()) {
      values[name] = member->value.GetInt();
    }
  }
  return true;
}

void checkReads(const std::map<std::string, Value>& values) {
  engine::KeyValueStore& store = engine::KeyValueStore::shared();
  for (const auto& [name, value] : values) {
    FUZZ_CHECK(store.contains(name), name);
    if (std::holds_alternative<bool>(value)) {
      FUZZ_CHECK(store.getBool(name, !std::get<bool>(value)) == std::get<bool>(value), name);
      FUZZ_CHECK(store.getInteger(name, 12345) == 12345, name);
    } else {
      const int number = std::get<int>(value);
      FUZZ_CHECK(store.getInteger(name, number == 0 ? 1 : 0) == number, name);
      FUZZ_CHECK(store.getBool(name, true) && !store.getBool(name, false), name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed where there is such a folder: every change is made durable on disk.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  folder = (base / ("settings-fuzz-" + std::to_string(getpid()))).string();
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::KeyValueStore& store = engine::KeyValueStore::shared();
  const fs::path file = store.filePath();
  const fs::path corrupt = file.string() + ".corrupt";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  fs::remove(corrupt, error);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  store.reload();

  std::map<std::string, Value> values;
  const bool isSettings = valuesIn(text, values);
  checkReads(values);
  if (!isSettings) FUZZ_CHECK(!store.contains(""), "a file that is not settings holds nothing");

  // A change on top: every value of the file survives it, and the file reads as settings.
  const std::string probe = "fuzz probe";
  store.setInteger(probe, 7);
  values[probe] = 7;
  if (!isSettings && size > 0) {
    FUZZ_CHECK(readAll(corrupt) == text, "the file kept aside differs from the file");
  }
  std::map<std::string, Value> written;
  FUZZ_CHECK(valuesIn(readAll(file), written), "the written file is not settings");
  FUZZ_CHECK(written == values, "the written file lost or changed values");
  store.reload();
  checkReads(values);
  return 0;
}
