#pragma once
// Small files that pose as pictures to make a decoder ask for gigabytes, or to reach a
// decoder of a format the game does not use, and small real pictures to compare with.

#include <zlib.h>

#include <string>

namespace hostile_pictures {

inline std::string bigEndian(unsigned value, int bytes) {
  std::string b;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) b += static_cast<char>((value >> shift) & 0xFF);
  return b;
}

// The header of a PNG claiming width x height, with nothing behind it.
inline std::string pngHeader(unsigned width, unsigned height) {
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian(width, 4) + bigEndian(height, 4) +
         std::string("\x08\x06\0\0\0", 5);
}

// A JPEG frame header saying 257 x 257, then an SVG document: a loader that sniffs finds
// no JPEG and rasterises the SVG at the size it asks for.
inline std::string svgBehindJpegHeader(int side) {
  std::string svg = "<svg width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
                    "\" xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\" height=\"9\"/></svg>";
  return std::string("\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01", 11) + svg;
}

// A JPEG start and a baseline frame header of width x height, three components.
inline std::string jpegHeader(unsigned width, unsigned height) {
  return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20) + "\xFF\xC0" + bigEndian(17, 2) +
         "\x08" + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
}

// A GIMP picture's header: a name and a size, 19 bytes.
inline std::string xcfHeader() { return std::string("gimp xcf file\0", 14) + "\x7F\xFF\xFF\xFF\x7F"; }

// A Windows bitmap's header claiming 2^31 - 1 pixels a side, 29 bytes.
inline std::string bmpHeader() {
  return std::string("BM\0\0\0\0\0\0\0\0\x1A\0\0\0(\0\0\0", 18) + "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F" + std::string("\x01\0\x20", 3);
}

// A real PNG of width x height in one colour, RGB, made with zlib.
inline std::string png(unsigned width, unsigned height) {
  auto chunk = [](const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(static_cast<unsigned>(data.size()), 4) + body + bigEndian(static_cast<unsigned>(crc), 4);
  };
  std::string row(1 + 3 * static_cast<size_t>(width), '\0');
  for (size_t x = 0; x < width; ++x) row.replace(1 + 3 * x, 3, "\x14\x28\xC8");
  std::string raw;
  raw.reserve(row.size() * height);
  for (unsigned y = 0; y < height; ++y) raw += row;
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  packed.resize(packedSize);
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         chunk("IHDR", bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x02\0\0\0", 5)) +
         chunk("IDAT", packed) + chunk("IEND", "");
}

}  // namespace hostile_pictures
