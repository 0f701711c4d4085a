#pragma once
// A decoded picture. Sprites hold a reference to the texture they show, so a texture
// removed from the cache stays alive while a sprite still uses it.

#include <memory>
#include <string>

#include "engine/Object.h"

namespace engine {

class Texture : public Object {
 public:
  ~Texture() override;
  int width() const { return width_; }   // pixels
  int height() const { return height_; }
  const std::string& path() const { return path_; }  // the relative path it was asked by

  // Engine internals: the platform keeps its decoded pixels and uploaded copies here.
  struct Native;
  Native* native() const { return native_.get(); }
  static Texture* createFromNative(std::unique_ptr<Native> native, int width, int height, std::string path);

 private:
  Texture();
  int width_ = 0, height_ = 0;
  std::string path_;
  std::unique_ptr<Native> native_;
};

// Loads each picture once and keeps it until it is removed.
class TextureCache {
 public:
  static TextureCache& shared();
  Texture* load(const std::string& relativePath);  // null when missing or unreadable
  void remove(const std::string& relativePath);
  void removeAll();
  bool contains(const std::string& relativePath) const;
  size_t count() const;
};

}  // namespace engine
