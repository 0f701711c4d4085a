#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "MessageQuote.h"
#include "engine/FileSystem.h"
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
}  // namespace

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

Texture* TextureCache::load(const std::string& relativePath) {
  auto& textures = loaded();
  auto found = textures.find(relativePath);
  if (found != textures.end()) return found->second.get();
  Texture* texture = decodePicture(FileSystem::shared().fullPath(relativePath), relativePath);
  if (!texture) {
    // The child sees an empty place; the person at the command line is told once.
    static auto* reported = new std::unordered_set<std::string>();
    if (!relativePath.empty() && reported->insert(relativePath).second) {
      std::fprintf(stderr, "count-along: the picture %s is missing or unreadable\n", quoteForMessage(relativePath).c_str());
    }
    return nullptr;
  }
  textures.emplace(relativePath, RefPtr<Texture>(texture));
  texture->release();  // the map's RefPtr holds it now
  return texture;
}

void TextureCache::remove(const std::string& relativePath) { loaded().erase(relativePath); }

void TextureCache::removeAll() {
  std::unordered_map<std::string, RefPtr<Texture>> old;
  std::swap(old, loaded());
}

void TextureCache::removeUnused() {
  auto& textures = loaded();
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second->referenceCount() == 1) {
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

bool TextureCache::contains(const std::string& relativePath) const { return loaded().count(relativePath) > 0; }

size_t TextureCache::count() const { return loaded().size(); }

}  // namespace engine
