#pragma once
// The asset tree of a browser page comes over the network. boot.js lists it from the
// site's files.json before the program starts, every file as an empty placeholder, and
// fills a file in when the program asks for it. The program asks through FileSystem:
// every lookup of a placeholder marks it wanted.

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Installs the browser's AssetArrival.
void useBrowserAssets();
// The files looked up since the last call that are still on their way.
std::vector<std::string> takeWantedAssets();
// Brings the files (full paths under the asset root); arrived runs once all have come
// (or failed), in a later turn of the browser's event loop.
void bringAssets(const std::vector<std::string>& fullPaths, std::function<void()> arrived);
// Brings, one after another in the background, every file still on its way under these
// folders of the asset root, except the sounds, which the browser plays from their address
// itself. FileSystem::isBringingAssets is true until they are all here; then arrived runs.
void bringFoldersInBackground(const std::vector<std::string>& relativeFolders, std::function<void()> arrived);

}  // namespace engine
