#pragma once
// Values that survive a restart, in one file of the user's data folder
// ($XDG_DATA_HOME/count-along, or ~/.local/share/count-along).
// Every write replaces the file atomically: a crash mid-write keeps the old values.
// A missing, corrupt or unreadable file reads as empty, never as an error.

#include <string>

namespace engine {

class KeyValueStore {
 public:
  static KeyValueStore& shared();
  bool getBool(const std::string& key, bool fallback) const;
  void setBool(const std::string& key, bool value);
  int getInteger(const std::string& key, int fallback) const;
  void setInteger(const std::string& key, int value);
  bool contains(const std::string& key) const;
  std::string filePath() const;
  // Forgets what was read, so the next access reads the file again (a restart).
  void reload();
  // Removes every value and the file (a fresh installation).
  void clear();
};

}  // namespace engine
