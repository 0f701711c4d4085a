#pragma once
// Where the asset tree comes over the network (the browser), a file may be listed in the
// tree before its bytes are here. The platform that brings the files installs an
// AssetArrival; without one (desktop, headless) every listed file is here.

#include <string>

namespace engine {

class AssetArrival {
 public:
  virtual ~AssetArrival() = default;
  // True while the file (a full path under the asset root) is still on its way; asking
  // also tells the platform the file is wanted now.
  virtual bool isComing(const std::string& fullPath) = 0;
  // True while files of the running game's search folders are still on their way.
  virtual bool isBringingAny() const = 0;
};

void setAssetArrival(AssetArrival* arrival);  // not owned; null: everything is here
AssetArrival* assetArrival();

}  // namespace engine
