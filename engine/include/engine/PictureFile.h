#pragma once
// Pictures that arrive as bytes (a download) and are kept in the writable folder.

#include <string>

#include "engine/PictureCheck.h"

namespace engine {

// Decodes bytes (PNG or JPEG, checked as engine/PictureCheck.h says) and writes the
// picture as an RGB PNG at fullPath: first into a new file of its own beside it, then
// renamed over it, so a reader never sees half a file. False when the bytes are no such
// picture, the picture is larger than kMaxPictureSide on a side, or writing fails; the
// file at fullPath is then left as it was.
bool savePictureAsRgb(const std::string& bytes, const std::string& fullPath);

constexpr int kMaxPictureSide = kMaxDownloadedPictureSide;

}  // namespace engine
