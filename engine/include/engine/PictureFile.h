#pragma once
// Pictures that arrive as bytes (a download) and are kept in the writable folder.

#include <functional>
#include <string>

#include "engine/PictureCheck.h"

namespace engine {

// Decodes bytes (PNG or JPEG, checked as engine/PictureCheck.h says) and writes the
// picture as an RGB PNG at fullPath: first into a new file of its own beside it, then
// renamed over it, so a reader never sees half a file. False when the bytes are no such
// picture, the picture is larger than kMaxPictureSide on a side, or writing fails; the
// file at fullPath is then left as it was.
// Not every decoder is part of the program everywhere: in the browser this form refuses
// a JPEG, which the call-back form below hands to the browser's own decoder.
bool savePictureAsRgb(const std::string& bytes, const std::string& fullPath);

// The same, telling done whether the picture was saved. done runs before this returns
// where the program decodes the picture itself, and in a later frame where the platform
// decodes it (a JPEG in the browser).
void savePictureAsRgb(std::string bytes, std::string fullPath, std::function<void(bool saved)> done);

constexpr int kMaxPictureSide = kMaxDownloadedPictureSide;

}  // namespace engine
