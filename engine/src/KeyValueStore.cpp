#include "engine/KeyValueStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "StoredFiles.h"
#include "UserDataFolder.h"
#include "engine/LaunchDescription.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

using Value = std::variant<bool, int>;
using Values = std::map<std::string, Value>;

// A settings file is a few hundred bytes; anything over this is not ours and is not read.
constexpr long long kLargestFileBytes = 1 << 20;

struct StoreState {
  std::optional<Values> values;  // empty until first read
  std::string readFrom;  // the file the values came from
  bool toldNoHome = false;
};

StoreState& state() {
  static StoreState instance;
  return instance;
}

// Anything unreadable or unexpected reads as absent: settings are a convenience, never a
// reason to fail. corrupt (when given) tells a file that is there but is not settings.
Values readValues(const std::string& path, bool* corrupt = nullptr) {
  Values values;
  if (corrupt) *corrupt = false;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || info.st_size == 0) return values;
  if (info.st_size > kLargestFileBytes || !S_ISREG(info.st_mode)) {
    if (corrupt) *corrupt = S_ISREG(info.st_mode);
    return values;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return values;
  std::ostringstream text;
  text << in.rdbuf();
  rapidjson::Document document;
  // Iterative: a corrupt file nested a million levels deep must not exhaust the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(text.str().c_str(), text.str().size());
  if (document.HasParseError() || !document.IsObject()) {
    if (corrupt) *corrupt = true;
    return values;
  }
  for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
    std::string key(member->name.GetString(), member->name.GetStringLength());
    if (member->value.IsBool()) {
      values[key] = member->value.GetBool();
    } else if (member->value.IsInt()) {
      values[key] = member->value.GetInt();
    }
  }
  return values;
}

std::string serialise(const Values& values) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : values) {
    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    if (std::holds_alternative<bool>(value)) {
      writer.Bool(std::get<bool>(value));
    } else {
      writer.Int(std::get<int>(value));
    }
  }
  writer.EndObject();
  std::string text(buffer.GetString(), buffer.GetSize());
  text += '\n';
  return text;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Write a sibling file, make it durable, then rename it over the old one: a reader
// (or a crash) sees either the old file or the new one, never a half-written one. The
// sibling has one name, used only under the lock, so a killed writer leaves at most that
// one file, which the next write overwrites.
void writeValuesAtomically(const std::string& path, const Values& values) {
  fs::path target(path);
  std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  bool ok = writeAll(fd, serialise(values)) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return;
  }
  int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// Files of an older naming, one per writer's process id, that a killed writer left.
void removeStaleTemporaries(const std::string& path) {
  const fs::path target(path);
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code error;
  for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), error);
  }
}

// Keeps one copy of a file that is not settings beside it, so that nothing of it is lost.
void setAside(const std::string& path) {
  const std::string copy = path + ".corrupt";
  if (std::rename(path.c_str(), copy.c_str()) != 0) return;
  pushStoredFile(copy);
  forgetStoredFile(path);
  printMessageLine("the settings file " + path + " could not be read; it is kept as " + copy +
                   " and the settings start afresh");
}

// Another copy of the game may share the file: under an exclusive lock the file is read
// as it is now and only this change is put on top, so nothing another copy wrote is lost.
void writeChanges(const std::string& path, const std::vector<std::pair<std::string, Value>>& changes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string lockPath = path + ".lock";
  int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0) return;
  while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
  }
  removeStaleTemporaries(path);
  pullStoredFile(path);
  bool corrupt = false;
  Values values = readValues(path, &corrupt);
  if (corrupt) setAside(path);
  for (const auto& [key, value] : changes) values[key] = value;
  writeValuesAtomically(path, values);
  pushStoredFile(path);
  ::close(lock);  // and with it the lock
}

Values& currentValues(const std::string& path) {
  StoreState& s = state();
  if (!s.values || s.readFrom != path) {
    if (!path.empty()) pullStoredFile(path);
    s.values = path.empty() ? Values() : readValues(path);
    s.readFrom = path;
  }
  return *s.values;
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
  static KeyValueStore instance;
  return instance;
}

std::string KeyValueStore::filePath() const {
  const std::string folder = userDataFolder();
  if (folder.empty()) {
    if (!state().toldNoHome) {
      state().toldNoHome = true;
      printMessageLine("no home folder; settings are kept for this run only");
    }
    return "";
  }
  return folder + "/settings.json";
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
  const Values& values = currentValues(filePath());
  auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<bool>(found->second)) return fallback;
  return std::get<bool>(found->second);
}

int KeyValueStore::getInteger(const std::string& key, int fallback) const {
  const Values& values = currentValues(filePath());
  auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<int>(found->second)) return fallback;
  return std::get<int>(found->second);
}

bool KeyValueStore::contains(const std::string& key) const {
  return currentValues(filePath()).count(key) > 0;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
  std::string path = filePath();
  currentValues(path)[key] = value;
  if (!path.empty()) writeChanges(path, {{key, value}});
}

void KeyValueStore::setInteger(const std::string& key, int value) {
  std::string path = filePath();
  currentValues(path)[key] = value;
  if (!path.empty()) writeChanges(path, {{key, value}});
}

void KeyValueStore::setIntegers(const std::vector<std::pair<std::string, int>>& values) {
  if (values.empty()) return;
  std::string path = filePath();
  std::vector<std::pair<std::string, Value>> changes;
  for (const auto& [key, value] : values) {
    currentValues(path)[key] = value;
    changes.emplace_back(key, value);
  }
  if (!path.empty()) writeChanges(path, changes);
}

void KeyValueStore::reload() { state().values.reset(); }

void KeyValueStore::clear() {
  std::string path = filePath();
  std::error_code error;
  // A fresh installation has no copy of an unreadable file either.
  for (const std::string& file : {path, path + ".corrupt", path + ".tmp"}) {
    fs::remove(file, error);
    forgetStoredFile(file);
  }
  state().values = Values();
  state().readFrom = path;
}

}  // namespace engine
