// Asset paths named by data files. Whatever the path, what it resolves to is a regular
// file inside the asset tree (or one the program wrote in its own folder, named in
// full), never the file beside the tree; a path that is not safe resolves to nothing;
// reading gives that file's bytes; and the path relative to the root resolves the same.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "SafePath.h"
#include "engine/FileSystem.h"

namespace fs = std::filesystem;

namespace {

std::string base, root, writable;

void put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

bool isUnder(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() + 1 && path.compare(0, folder.size() + 1, folder + "/") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  base = (fs::temp_directory_path() / ("file-path-fuzz-" + std::to_string(getpid()))).string();
  root = base + "/assets";
  put(root + "/a.txt", "a");
  put(root + "/sub/b.txt", "b");
  put(root + "/small/c.txt", "c");
  put(root + "/small/sub/d.txt", "d");
  put(base + "/secret.txt", "secret");
  put(base + "/assetsX/e.txt", "e");  // shares the tree's name as a prefix
  setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
  engine::FileSystem& files = engine::FileSystem::shared();
  writable = files.writableFolder();
  if (!writable.empty() && writable.back() == '/') writable.pop_back();
  put(writable + "/img.png", "icon");
  files.setAssetRoot(root);
  files.resetSearchPaths();
  files.addSearchPath("small");
  files.addSearchPath("../");
  files.addSearchPath("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks a start the fuzzer would hardly find alone.
  const std::string starts[] = {"", "sub/", "small/", "../", "/", "./", root + "/", writable + "/", base + "/", "//"};
  const std::string path = starts[data[0] % 10] + std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine::FileSystem& files = engine::FileSystem::shared();
  const std::string full = files.fullPath(path);
  const bool safe = engine::isSafeRelativePath(path);
  if (safe) {
    FUZZ_CHECK(path[0] != '/', path);
    for (const auto& part : fs::path(path)) FUZZ_CHECK(part != "..", path);
  }
  const auto content = files.readFile(path);
  FUZZ_CHECK(content.has_value() == !full.empty(), path);
  if (full.empty()) return 0;
  std::error_code error;
  FUZZ_CHECK(fs::is_regular_file(full, error), full);
  FUZZ_CHECK(fs::path(full).lexically_normal().string() == full || full == path, full);
  std::ifstream in(full, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = read.str();
  FUZZ_CHECK(*content == bytes && bytes != "secret" && bytes != "e", path + " -> " + full);
  if (isUnder(full, root)) {
    FUZZ_CHECK(safe, path);
    const std::string relative = files.relativeToRoot(full);
    FUZZ_CHECK(files.fullPath(relative) == full, relative);
  } else {
    FUZZ_CHECK(isUnder(full, writable) && full == path, path + " -> " + full);
  }
  return 0;
}
