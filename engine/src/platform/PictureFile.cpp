#include "engine/PictureFile.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

unsigned bigEndian(const std::string& b, size_t at, int bytes) {
  unsigned value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

// The picture's size read from its header, so a small file that would decode into an
// enormous picture is refused before any pixel is made. False for other formats.
bool headerSize(const std::string& b, unsigned& width, unsigned& height) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (b.size() >= 24 && b.compare(0, 8, kPng, 8) == 0 && b.compare(12, 4, "IHDR") == 0) {
    width = bigEndian(b, 16, 4);
    height = bigEndian(b, 20, 4);
    return true;
  }
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) {
    return false;
  }
  // JPEG: walk the segments to the first start-of-frame marker.
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const unsigned length = bigEndian(b, at + 2, 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      height = bigEndian(b, at + 5, 2);
      width = bigEndian(b, at + 7, 2);
      return true;
    }
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool savePictureAsRgb(const std::string& bytes, const std::string& fullPath) {
  unsigned width = 0, height = 0;
  if (fullPath.empty() || !headerSize(bytes, width, height)) return false;
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!decoded) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(decoded);
  if (!rgb) return false;
  const std::string temporary = fullPath + ".tmp-" + std::to_string(::getpid());
  bool ok = IMG_SavePNG(rgb, temporary.c_str()) == 0;
  SDL_FreeSurface(rgb);
  // No fsync: the picture is a cache fetched again on every start, and waiting for the
  // disk would hold up the frame it arrives in. The rename alone keeps readers whole.
  ok = ok && std::rename(temporary.c_str(), fullPath.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace engine
