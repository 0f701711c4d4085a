#include "engine/ProcessState.h"

#include "BitmapFont.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/HttpClient.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/WebView.h"

namespace engine {

void resetProcessState() {
  // Scenes first: their nodes let go of the textures and observers dropped below.
  Director::shared().reset();
  HttpClient::shared().reset();
  AutoreleasePool::drain();
  NotificationCenter::shared().reset();
  TextureCache::shared().removeAll();
  TextureCache::shared().forgetMissingReports();
  BitmapFont::forgetAll();
  FileSystem::shared().resetSearchPaths();
  Audio::clearRecordedEvents();
  WebView::forgetAddressesOpenedOutside();
}

}  // namespace engine
