/*
 * Lets the game run before all its files have come: the page's Module.engineAssets fetches them in
 * numbered batches. A lookup that meets a pending file queues its path in the shared AssetsState;
 * takeWantedAssets hands that queue over, and bringAssets asks the page for a list of paths. The
 * page reports a batch by its number through engineAssetsArrived, which runs the callback stored
 * under it.
 */
#include "platform/browser/BrowserAssets.h"

#include <emscripten.h>

#include <map>
#include <set>

#include "engine/AssetArrival.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {

EM_JS(int, js_isPendingAsset, (const char* path), { return Module.engineAssets.pending.has(UTF8ToString(path)) ? 1 : 0; });

EM_JS(void, js_bringAssets, (const char* pathsJson, int batch), {
  Module.engineAssets.bring(JSON.parse(UTF8ToString(pathsJson)), batch);
});

EM_JS(void, js_bringInBackground, (const char* foldersJson, int batch), {
  Module.engineAssets.bringFolders(JSON.parse(UTF8ToString(foldersJson)), batch);
});

struct AssetsState {
  std::vector<std::string> wanted;
  // Outlives the emptying of wanted, so a file still on its way is not queued twice.
  std::set<std::string> asked;  // wanted once already
  std::map<int, std::function<void()>> batches;
  int nextBatch = 1;
  int backgroundBatch = 0;  // 0: nothing in the background
};

AssetsState& state() {
  static AssetsState instance;
  return instance;
}

class BrowserArrival : public AssetArrival {
 public:
  bool isComing(const std::string& fullPath) override {
    if (!js_isPendingAsset(fullPath.c_str())) return false;
    // insert reports true just for a new path, so asking again every frame queues it once.
    if (state().asked.insert(fullPath).second) state().wanted.push_back(fullPath);
    return true;
  }
  bool isBringingAny() const override { return state().backgroundBatch != 0; }
};

std::string jsonList(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) {
    if (json.size() > 1) json += ",";
    json += "\"";
    for (char c : item) {
      if (c == '"' || c == '\\') json += '\\';
      // JSON strings may not hold raw control characters, so these are dropped; the cast keeps
      // UTF-8 bytes from 0x80 up, which a signed char would make negative.
      if (static_cast<unsigned char>(c) >= 0x20) json += c;
    }
    json += "\"";
  }
  return json + "]";
}

}  // namespace

void useBrowserAssets() {
  static BrowserArrival arrival;
  setAssetArrival(&arrival);
}

std::vector<std::string> takeWantedAssets() {
  std::vector<std::string> wanted;
  std::swap(wanted, state().wanted);
  return wanted;
}

void bringAssets(const std::vector<std::string>& fullPaths, std::function<void()> arrived) {
  const int batch = state().nextBatch++;
  // Stored before the page is asked, so the callback is there however soon the batch is reported.
  state().batches[batch] = std::move(arrived);
  js_bringAssets(jsonList(fullPaths).c_str(), batch);
}

void bringFoldersInBackground(const std::vector<std::string>& relativeFolders, std::function<void()> arrived) {
  std::vector<std::string> folders;
  for (const std::string& folder : relativeFolders) folders.push_back(FileSystem::shared().assetRoot() + "/" + folder + "/");
  const int batch = state().nextBatch++;
  state().backgroundBatch = batch;
  state().batches[batch] = [arrived = std::move(arrived)] {
    // Cleared first, so that arrived can start another background batch without its number being
    // wiped.
    state().backgroundBatch = 0;
    if (arrived) arrived();
  };
  js_bringInBackground(jsonList(folders).c_str(), batch);
}

}  // namespace engine

// boot.js calls this when a batch of files has come.
extern "C" EMSCRIPTEN_KEEPALIVE void engineAssetsArrived(int batch) {
  auto& batches = engine::state().batches;
  auto found = batches.find(batch);
  if (found == batches.end()) return;
  std::function<void()> arrived = std::move(found->second);
  // Erased before the call: a repeated report finds nothing, and the callback may add batches
  // itself.
  batches.erase(found);
  // Files that came may be wanted again later, by a new lookup.
  engine::state().asked.clear();
  if (arrived) arrived();
}
