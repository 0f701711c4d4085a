/*
 * Turns the names the program uses for its files into full paths, reads them, and finds the folder
 * for data it writes and the user's language. A lookup runs through fullPath, which vets the name,
 * then tries the asset root and after it the search folders; reading a file and asking whether it
 * is arriving both build on that. The root, the search list and a change counter sit in one shared
 * state, and an installed AssetArrival is told of the assets that lookups find.
 */
#include "engine/FileSystem.h"

#include <unistd.h>

#include "SafePath.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/AssetArrival.h"
#include "UserDataFolder.h"
#include "engine/LaunchDescription.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Follows the /proc link to the running binary, so the working directory plays no part; empty when
// the link cannot be read.
std::string executableFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The environment's ASSETS value wins without a look at the disk. Next comes an assets folder
// beside the binary, then the installed layout: a binary in /usr/bin with the asset folder "demo"
// gives /usr/share/demo/assets.
std::string defaultAssetRoot() {
  if (const std::string fromEnvironment = launchEnvironmentValue("ASSETS"); !fromEnvironment.empty()) {
    return fs::path(fromEnvironment).lexically_normal().string();
  }
  std::string exeFolder = executableFolder();
  fs::path beside = fs::path(exeFolder) / "assets";
  if (isFolder(beside)) return beside.string();
  return (fs::path(exeFolder) / ".." / "share" / launchDescription().assetFolder / "assets").lexically_normal().string();
}

}  // namespace

// Parts are compared whole, so "a..b/c" passes, while "a/../b" is refused although it would stay
// inside the root.
bool isSafeRelativePath(const std::string& relativePath) {
  if (relativePath.empty()) return false;
  fs::path path(relativePath);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

namespace {

// Files the program wrote itself (a downloaded picture) are named by their full path.
bool isInWritableFolder(const std::string& path) {
  fs::path candidate(path);
  if (!candidate.is_absolute()) return false;
  for (const auto& part : candidate) {
    if (part == "..") return false;
  }
  // The slash keeps out a sibling whose name merely begins the same: with the folder /home/u/game,
  // /home/u/game2/x does not match.
  const std::string folder = userDataFolder() + "/";
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

struct FileSystemState {
  std::string root;
  bool rootKnown = false;
  std::vector<std::string> searchPaths;
  unsigned lookupGeneration = 0;  // moves on with every change of the root or the search list
};

FileSystemState& state() {
  static FileSystemState instance;
  return instance;
}

// Returns a reference to the pointer so that the setter can assign through it. The object is
// borrowed: nothing here deletes it, so it has to stay alive while installed.
AssetArrival*& installedArrival() {
  static AssetArrival* arrival = nullptr;
  return arrival;
}

// A file found in the tree; the platform that brings files learns it is wanted.
bool found(const fs::path& candidate) {
  if (!isRegularFile(candidate)) return false;
  // The answer is ignored here; the call only passes on that the file is wanted.
  if (AssetArrival* arrival = installedArrival()) arrival->isComing(candidate.string());
  return true;
}

}  // namespace

void setAssetArrival(AssetArrival* arrival) { installedArrival() = arrival; }

AssetArrival* assetArrival() { return installedArrival(); }

FileSystem& FileSystem::shared() {
  static FileSystem instance;
  return instance;
}

// Trailing slashes are dropped because relativeToRoot adds its own: "/opt/demo/assets//" is kept
// as "/opt/demo/assets".
void FileSystem::setAssetRoot(const std::string& absolutePath) {
  state().root = fs::path(absolutePath).lexically_normal().string();
  while (state().root.size() > 1 && state().root.back() == '/') state().root.pop_back();
  state().rootKnown = true;
  ++state().lookupGeneration;
}

const std::string& FileSystem::assetRoot() const {
  if (!state().rootKnown) {
    // Worked out on first use, through the setter, so it is normalised like a given root. This
    // first call therefore also moves lookupGeneration on.
    const_cast<FileSystem*>(this)->setAssetRoot(defaultAssetRoot());
  }
  return state().root;
}

// Folders are tried in the order they were added. An unacceptable one is stored all the same and
// skipped at lookup.
void FileSystem::addSearchPath(const std::string& relativeFolder) {
  state().searchPaths.push_back(relativeFolder);
  ++state().lookupGeneration;
}

void FileSystem::resetSearchPaths() {
  state().searchPaths.clear();
  ++state().lookupGeneration;
}

// A caller that keeps found paths can compare this number with the one it saw before, to tell when
// they may be out of date.
unsigned FileSystem::lookupGeneration() const { return state().lookupGeneration; }

std::vector<std::string> FileSystem::searchPaths() const { return state().searchPaths; }

// An empty result means refused or not there. With the search folder "hd", "a.png" is looked for
// as root/a.png and then root/hd/a.png, so a file right under the root hides its namesake further
// down.
std::string FileSystem::fullPath(const std::string& relativePath) const {
  if (isInWritableFolder(relativePath)) return isRegularFile(relativePath) ? relativePath : "";
  if (!isSafeRelativePath(relativePath)) return "";
  fs::path root(assetRoot());
  fs::path candidate = (root / relativePath).lexically_normal();
  if (found(candidate)) return candidate.string();
  for (const std::string& folder : state().searchPaths) {
    if (!folder.empty() && !isSafeRelativePath(folder)) continue;
    candidate = (root / folder / relativePath).lexically_normal();
    if (found(candidate)) return candidate.string();
  }
  return "";
}

// Only a file the lookup finds can be arriving; a missing one gives false.
bool FileSystem::isArriving(const std::string& relativePath) const {
  AssetArrival* arrival = installedArrival();
  if (!arrival) return false;
  const std::string path = fullPath(relativePath);
  return !path.empty() && arrival->isComing(path);
}

bool FileSystem::isBringingAssets() const {
  AssetArrival* arrival = installedArrival();
  return arrival && arrival->isBringingAny();
}

bool FileSystem::isReadableFolder(const std::string& relativeFolder) const {
  if (!relativeFolder.empty() && !isSafeRelativePath(relativeFolder)) return false;
  const fs::path folder = relativeFolder.empty() ? fs::path(assetRoot()) : fs::path(assetRoot()) / relativeFolder;
  std::error_code error;
  // Listing a folder takes read permission and reaching its entries takes search permission, so
  // both are asked for.
  return fs::is_directory(folder, error) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

std::string FileSystem::relativeToRoot(const std::string& fullPath) const {
  std::string prefix = assetRoot() + "/";
  if (fullPath.compare(0, prefix.size(), prefix) == 0) return fullPath.substr(prefix.size());
  return fullPath;
}

// An empty file gives an empty string, and only a failure gives nullopt.
std::optional<std::string> FileSystem::readFile(const std::string& relativePath) const {
  std::string path = fullPath(relativePath);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In large reads: copying the stream's buffer into a string stream goes a character at
  // a time, which in the browser's build made a font's 16 KB take milliseconds.
  std::string content;
  char chunk[1 << 14];
  while (in) {
    // The last read usually comes up short and ends the loop, yet its bytes count: 20,000 bytes
    // arrive as 16,384 and then 3,616.
    in.read(chunk, sizeof chunk);
    content.append(chunk, static_cast<size_t>(in.gcount()));
  }
  // Reaching the end sets the eof and fail bits but not bad, so this catches real read errors and
  // drops the partial content.
  if (in.bad()) return std::nullopt;
  return content;
}

std::string FileSystem::writableFolder() const {
  std::string folder = userDataFolder();
  if (folder.empty()) return "";  // no home: nothing is written
  std::error_code error;
  // A failure here is not reported; the caller meets it when its own write fails.
  fs::create_directories(folder, error);
  return folder + "/";
}

namespace {

// The language code a locale name or language entry starts with; empty when it is none
// ("C", "POSIX", or anything not shaped like a language code).
std::string languageCodeOf(const std::string& name) {
  std::string language;
  for (char c : name) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "de_DE.UTF-8" stops at the underscore and gives "de"; "C" is too short to count.
  if (language.size() < 2 || language.size() > 3 || language == "posix") return "";
  return language;
}

}  // namespace

std::string FileSystem::systemLanguage() const {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable with a value decides, even if it names no language: LC_ALL=C with
    // LANG=de_DE ends in "en".
    if (value && *value) {
      locale = value;
      break;
    }
  }
  const std::string fromLocale = languageCodeOf(locale);
  if (fromLocale.empty()) return "en";
  // As gettext does: the preference list in LANGUAGE goes first, unless the locale is C.
  if (const char* list = std::getenv("LANGUAGE")) {
    std::stringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ':');) {
      const std::string preferred = languageCodeOf(entry);
      if (!preferred.empty()) return preferred;
    }
  }
  return fromLocale;
}

}  // namespace engine
