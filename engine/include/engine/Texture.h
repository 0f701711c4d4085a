#pragma once
// A decoded picture. Sprites hold a reference to the texture they show, so a texture
// removed from the cache stays alive while a sprite still uses it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Texture : public Object {
 public:
  ~Texture() override;
  int width() const { return width_; }   // pixels
  int height() const { return height_; }
  const std::string& path() const { return path_; }  // the relative path it was asked by

  // A transparent picture for the code to paint into; the caller owns its one reference.
  // Null when it cannot be made. name is what the texture reports as its path.
  static Texture* createBlank(int width, int height, std::string name);
  // Pixels as RGBA bytes with straight alpha, rows from the top, pitch bytes apart.
  // What write changes is shown from the next frame on.
  void writePixels(const std::function<void(uint8_t* rgba, int pitch)>& write);
  void readPixels(const std::function<void(const uint8_t* rgba, int pitch)>& read) const;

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
  // Starts decoding these pictures on worker threads and returns at once, so a screen
  // known to come next finds its pictures ready; a load of one still decoding waits for
  // it. removeAll drops what was prefetched and not yet loaded.
  void prefetch(const std::vector<std::string>& relativePaths);
  void remove(const std::string& relativePath);
  void removeAll();
  // Drops every picture that nothing but the cache holds.
  void removeUnused();
  bool contains(const std::string& relativePath) const;
  size_t count() const;
  // Pictures decoded on the spot by a load, not claimed from a prefetch: what a screen that
  // should have decoded ahead can be checked by.
  size_t decodedOnTheSpot() const;
  size_t decodedOnTheSpot(const std::string& relativePath) const;  // of that one picture
  std::vector<std::string> paths() const;  // of every loaded picture, in no order
  // A missing picture is named once a run; a new run (a reset of the process state) names it again.
  void forgetMissingReports();
};

}  // namespace engine
