#pragma once
// Pictures that arrive as bytes (a download) and are kept in the writable folder.

#include <string>

namespace engine {

// Decodes bytes (PNG or JPEG) and writes the picture as an RGB PNG at fullPath: first
// under a temporary name beside it, then renamed over it, so a reader never sees half a
// file. False when the bytes are no picture, the picture is larger than kMaxPictureSide
// on a side, or writing fails; the file at fullPath is then left as it was.
bool savePictureAsRgb(const std::string& bytes, const std::string& fullPath);

constexpr int kMaxPictureSide = 4096;

}  // namespace engine
