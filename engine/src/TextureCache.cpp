#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/AssetArrival.h"
#include "DecodeAhead.h"
#include "engine/MemoryPolicy.h"
#include "MessageQuote.h"
#include "engine/FileSystem.h"
#include "engine/LaunchDescription.h"
#include "engine/Texture.h"
#include "platform/PictureDecoder.h"

namespace engine {

namespace {
// One reference per texture; sprites take their own, so removal does not free a
// picture that is still on screen.
std::unordered_map<std::string, RefPtr<Texture>>& loaded() {
  static auto* textures = new std::unordered_map<std::string, RefPtr<Texture>>();
  return *textures;
}

// Pictures being decoded ahead of need. Only the decoding runs on the workers; the
// textures are made on the main thread when a load claims them.
struct Prefetched {
  std::string fullPath;
  std::shared_future<SDL_Surface*> pixels;  // null when the file is not a picture
};

std::unordered_map<std::string, Prefetched>& prefetched() {
  static auto* pending = new std::unordered_map<std::string, Prefetched>();
  return *pending;
}

// Prefetches that removeAll dropped: their pixels are freed once decoded.
std::vector<std::shared_future<SDL_Surface*>>& abandoned() {
  static auto* dropped = new std::vector<std::shared_future<SDL_Surface*>>();
  return *dropped;
}

// The workers of every prefetch; joined at exit, after at most one batch of pictures.
std::vector<std::future<void>>& workers() {
  static std::vector<std::future<void>> running;
  return running;
}

bool isReady(const std::shared_future<SDL_Surface*>& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Without threads (a browser page without cross-origin isolation) the decoding ahead is
// put off: the platform runs it in the spare time of frames, or a load claims it first.
bool isPutOff(const std::shared_future<SDL_Surface*>& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kDecodesOnThreads = false;
#else
constexpr bool kDecodesOnThreads = true;
#endif

void freeAbandonedAndFinishedWork() {
  auto& dropped = abandoned();
  dropped.erase(std::remove_if(dropped.begin(), dropped.end(),
                               [](const std::shared_future<SDL_Surface*>& pixels) {
                                 if (isPutOff(pixels)) return true;  // never decoded: nothing to free
                                 if (!isReady(pixels)) return false;
                                 SDL_FreeSurface(pixels.get());
                                 return true;
                               }),
                dropped.end());
  auto& running = workers();
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](std::future<void>& worker) {
                                 return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                               }),
                running.end());
}

std::unordered_set<std::string>& reportedMissing() {
  static auto* reported = new std::unordered_set<std::string>();
  return *reported;
}

std::unordered_map<std::string, size_t>& spotDecodesByPath() {
  static auto* decodes = new std::unordered_map<std::string, size_t>();
  return *decodes;
}

// Relative paths name other files once the root or the search list changes (another
// asset set): what was cached under them is dropped then.
void dropWhenLookupsChanged() {
  static unsigned cachedGeneration = 0;
  const unsigned now = FileSystem::shared().lookupGeneration();
  if (now == cachedGeneration) return;
  cachedGeneration = now;
  TextureCache::shared().removeAll();
}

struct Batch {
  std::vector<std::pair<std::string, std::promise<SDL_Surface*>>> pictures;  // full path, result
  std::atomic<size_t> next{0};
};

}  // namespace

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

Texture* TextureCache::load(const std::string& relativePath) {
  dropWhenLookupsChanged();
  auto& textures = loaded();
  auto found = textures.find(relativePath);
  if (found != textures.end()) return found->second.get();
  Texture* texture = nullptr;
  auto ahead = prefetched().find(relativePath);
  if (ahead != prefetched().end()) {
    Prefetched claimed = std::move(ahead->second);
    prefetched().erase(ahead);
    texture = textureFromPixels(claimed.pixels.get(), claimed.fullPath, relativePath);
    // Decoded ahead while its bytes were still on their way: once more, now they are here.
    if (!texture && assetArrival()) texture = decodePicture(FileSystem::shared().fullPath(relativePath), relativePath);
  } else {
    texture = decodePicture(FileSystem::shared().fullPath(relativePath), relativePath);
    if (texture) ++spotDecodesByPath()[relativePath];
  }
  if (!texture) {
    // The child sees an empty place; the person at the command line is told once.
    // A picture still on its way in the browser is not missing: it is asked for.
    if (!relativePath.empty() && !FileSystem::shared().isArriving(relativePath) &&
        reportedMissing().insert(relativePath).second) {
      printMessageLine("the picture " + quoteForMessage(relativePath) + " is missing or unreadable");
    }
    return nullptr;
  }
  textures.emplace(relativePath, RefPtr<Texture>(texture));
  texture->release();  // the map's RefPtr holds it now
  return texture;
}

void TextureCache::prefetch(const std::vector<std::string>& relativePaths) {
  dropWhenLookupsChanged();
  freeAbandonedAndFinishedWork();
  auto batch = std::make_shared<Batch>();
  for (const std::string& relativePath : relativePaths) {
    if (loaded().count(relativePath) || prefetched().count(relativePath)) continue;
    std::string fullPath = FileSystem::shared().fullPath(relativePath);
    if (fullPath.empty()) continue;
    if (!kDecodesOnThreads) {
      prefetched()[relativePath] =
          Prefetched{fullPath, std::async(std::launch::deferred, [fullPath] { return decodeRgbaSurface(fullPath); }).share()};
      continue;
    }
    std::promise<SDL_Surface*> result;
    prefetched()[relativePath] = Prefetched{fullPath, result.get_future().share()};
    batch->pictures.emplace_back(fullPath, std::move(result));
  }
  if (batch->pictures.empty()) return;
  // SDL learns the processor's features on first use, one bit after another and without a
  // lock; a worker that asked at the same moment as another could see some of them and
  // convert its picture with another blitter, a shade apart. Asked here, first, they are whole.
  SDL_HasSSE();
  const size_t threads =
      std::min<size_t>(batch->pictures.size(), std::max(1u, std::thread::hardware_concurrency()));
  for (size_t i = 0; i < threads; ++i) {
    workers().push_back(std::async(std::launch::async, [batch] {
      for (size_t k; (k = batch->next.fetch_add(1)) < batch->pictures.size();) {
        batch->pictures[k].second.set_value(decodeRgbaSurface(batch->pictures[k].first));
      }
      SDL_TLSCleanup();  // SDL keeps an error text per thread; this thread ends here
    }));
  }
}

bool decodeOnePictureAhead() {
  AssetArrival* arrival = assetArrival();
  for (auto& [path, ahead] : prefetched()) {
    if (!isPutOff(ahead.pixels) || (arrival && arrival->isComing(ahead.fullPath))) continue;
    ahead.pixels.get();  // runs the decoding put off
    return true;
  }
  return false;
}

void TextureCache::remove(const std::string& relativePath) { loaded().erase(relativePath); }

void TextureCache::forgetMissingReports() { reportedMissing().clear(); }

void TextureCache::removeAll() {
  std::unordered_map<std::string, RefPtr<Texture>> old;
  std::swap(old, loaded());
  for (auto& [path, ahead] : prefetched()) abandoned().push_back(ahead.pixels);
  prefetched().clear();
  freeAbandonedAndFinishedWork();
  old.clear();
  returnFreedMemory();  // a screen's pictures went: their pages go back to the system
}

void TextureCache::removeUnused() {
  auto& textures = loaded();
  bool dropped = false;
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second->referenceCount() == 1) {
      it = textures.erase(it);
      dropped = true;
    } else {
      ++it;
    }
  }
  if (dropped) returnFreedMemory();
}

bool TextureCache::contains(const std::string& relativePath) const {
  dropWhenLookupsChanged();
  return loaded().count(relativePath) > 0;
}

size_t TextureCache::count() const { return loaded().size(); }

size_t TextureCache::decodedOnTheSpot() const {
  size_t all = 0;
  for (const auto& [path, decodes] : spotDecodesByPath()) all += decodes;
  return all;
}

size_t TextureCache::decodedOnTheSpot(const std::string& relativePath) const {
  auto found = spotDecodesByPath().find(relativePath);
  return found == spotDecodesByPath().end() ? 0 : found->second;
}

std::vector<std::string> TextureCache::paths() const {
  std::vector<std::string> all;
  for (const auto& [path, texture] : loaded()) all.push_back(path);
  return all;
}

}  // namespace engine
