#pragma once
// A browser page's files vanish with the page: there the settings file is kept in the
// browser's storage as well. Before the store reads the file, or changes it under its
// lock, the latest stored copy (another tab's write among them) replaces the file; after
// it writes, the file is stored. On the desktop the file itself lasts, and these do nothing.

#include <string>

namespace engine {

#ifdef __EMSCRIPTEN__
void pullStoredFile(const std::string& path);
void pushStoredFile(const std::string& path);
void forgetStoredFile(const std::string& path);
#else
inline void pullStoredFile(const std::string&) {}
inline void pushStoredFile(const std::string&) {}
inline void forgetStoredFile(const std::string&) {}
#endif

}  // namespace engine
