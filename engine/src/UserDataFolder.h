#pragma once
// The user's data folder of this program: settings and downloaded files live there.

#include <string>

namespace engine {

// $XDG_DATA_HOME/FOLDER, else HOME's (or, with HOME unset, the account's home folder from
// the system's user database) .local/share/FOLDER, where FOLDER is the launch
// description's data folder; no trailing "/".
// Empty when there is no home folder at all: then nothing is kept on disk.
// Read on every call, so a changed environment (a test's own folder) takes effect.
std::string userDataFolder();

}  // namespace engine
