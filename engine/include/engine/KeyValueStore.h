#pragma once
// Values that survive a restart, in one file of the user's data folder
// ($XDG_DATA_HOME/FOLDER, or ~/.local/share/FOLDER, FOLDER the launch description's data
// folder; with no home folder at all, values last for the run and one line says so).
// Every write replaces the file atomically: a crash mid-write keeps the old values. A
// write puts its one change on the file as it is on disk, under a lock, so two copies of
// the game on one folder never erase each other's values.
// A missing, corrupt or unreadable file reads as empty, never as an error; a file over
// 1 MB is corrupt and not read. The next write keeps a corrupt file aside (one copy,
// "settings.json.corrupt") and says so in one line on stderr.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  static KeyValueStore& shared();
  bool getBool(const std::string& key, bool fallback) const;
  void setBool(const std::string& key, bool value);
  int getInteger(const std::string& key, int fallback) const;
  void setInteger(const std::string& key, int value);
  // Several integers in one write: one lock, one durable replace of the file.
  void setIntegers(const std::vector<std::pair<std::string, int>>& values);
  bool contains(const std::string& key) const;
  std::string filePath() const;
  // Forgets what was read, so the next access reads the file again (a restart).
  void reload();
  // Removes every value, the file and what was kept aside of it (a fresh installation).
  void clear();
};

}  // namespace engine
