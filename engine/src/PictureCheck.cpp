#include "engine/PictureCheck.h"

namespace engine {

namespace {

unsigned bigEndian(std::string_view b, size_t at, int bytes) {
  unsigned value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

unsigned byteAt(std::string_view b, size_t at) { return static_cast<unsigned char>(b[at]); }

PictureHeader pngHeader(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The IHDR chunk must come first, 13 bytes long.
  if (b.size() < 24 || b.substr(0, 8) != kSignature || bigEndian(b, 8, 4) != 13 || b.substr(12, 4) != "IHDR") return {};
  return {PictureFormat::Png, bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// Walks the segments from the start marker to the first start-of-frame, as the decoder
// reads them; anything but a marker where one must stand ends the walk.
PictureHeader jpegHeader(std::string_view b) {
  if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return {};
  size_t at = 2;
  while (at + 1 < b.size()) {
    if (byteAt(b, at) != 0xFF) return {};
    const unsigned marker = byteAt(b, at + 1);
    if (marker == 0xFF) {  // fill bytes before a marker
      ++at;
      continue;
    }
    // Markers without a length (start or end of image, restarts, TEM) cannot come before a frame.
    if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7)) return {};
    if (at + 4 > b.size()) return {};
    const unsigned length = bigEndian(b, at + 2, 2);
    if (length < 2) return {};
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (length < 8 || at + 9 > b.size()) return {};
      return {PictureFormat::Jpeg, bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
    }
    at += 2 + length;
  }
  return {};
}

}  // namespace

PictureHeader readPictureHeader(std::string_view bytes) {
  if (PictureHeader png = pngHeader(bytes); png.format != PictureFormat::Unknown) return png;
  return jpegHeader(bytes);
}

bool pictureHeaderAccepted(const PictureHeader& header, unsigned allowedFormats, int maxSide) {
  unsigned format = 0;
  if (header.format == PictureFormat::Png) format = kPngPictures;
  if (header.format == PictureFormat::Jpeg) format = kJpegPictures;
  if ((format & allowedFormats) == 0 || maxSide <= 0) return false;
  const unsigned cap = static_cast<unsigned>(maxSide);
  return header.width > 0 && header.height > 0 && header.width <= cap && header.height <= cap;
}

}  // namespace engine
