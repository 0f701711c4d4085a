#include "platform/browser/BrowserPictures.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "engine/PictureCheck.h"
#include "platform/PictureDecoder.h"
#include "platform/browser/BrowserPlatform.h"

namespace engine {

namespace {

// The browser picks its decoder from the bytes, whatever type the blob is given: only
// bytes whose header the program has read as a JPEG of an accepted size get there.
EM_JS(void, js_decodePicture, (long id, const char* bytes, int size), {
  Module.enginePictures.decode(id, HEAPU8.slice(bytes, bytes + size), 'image/jpeg');
});

struct Decode {
  PictureHeader header;
  std::function<void(SDL_Surface*)> done;
  bool finished = false;
  SDL_Surface* picture = nullptr;
};

struct PicturesState {
  long next = 1;
  std::map<long, Decode> decodes;
};

PicturesState& S() {
  static PicturesState state;
  return state;
}

// The browser's pixels as the program's decoders give them, and only at the size the
// header promised.
SDL_Surface* surfaceOf(const PictureHeader& header, const unsigned char* rgba, int width, int height) {
  if (!rgba || width != static_cast<int>(header.width) || height != static_cast<int>(header.height)) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
  }
  return surface;
}

}  // namespace

void decodeCheckedBytesThen(std::string bytes, unsigned allowedFormats, int maxSide,
                            std::function<void(SDL_Surface*)> done) {
  const PictureHeader header = readPictureHeader(bytes);
  if (header.format != PictureFormat::Jpeg || !pictureHeaderAccepted(header, allowedFormats, maxSide)) {
    done(decodeCheckedBytes(bytes, allowedFormats, maxSide));  // a PNG, or refused
    return;
  }
  const long id = S().next++;
  S().decodes[id] = Decode{header, std::move(done)};
  js_decodePicture(id, bytes.data(), static_cast<int>(bytes.size()));
}

void deliverDecodedPictures() {
  std::vector<Decode> finished;
  for (auto it = S().decodes.begin(); it != S().decodes.end();) {
    if (!it->second.finished) {
      ++it;
      continue;
    }
    finished.push_back(std::move(it->second));
    it = S().decodes.erase(it);
  }
  for (Decode& decode : finished) decode.done(decode.picture);
}

}  // namespace engine

// boot.js calls this when the browser has decoded a picture (rgba malloc'ed by it, freed
// here) or failed to (rgba null).
extern "C" EMSCRIPTEN_KEEPALIVE void enginePictureDecoded(long id, unsigned char* rgba, int width, int height) {
  auto found = engine::S().decodes.find(id);
  if (found != engine::S().decodes.end() && !found->second.finished) {
    found->second.finished = true;
    found->second.picture = engine::surfaceOf(found->second.header, rgba, width, height);
    engine::wakeBrowserLoop();
  }
  std::free(rgba);
}
