#pragma once
// Decodes pictures into a texture's pixels. Needs no window and no renderer. Every
// picture goes through the checks of engine/PictureCheck.h first.

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

// The picture as its format's decoder gives it, owned by the caller; null when the header
// names a format not allowed or a size over maxSide, or the bytes do not decode to it.
SDL_Surface* decodeCheckedBytes(std::string_view bytes, unsigned allowedFormats, int maxSide);
SDL_Surface* decodeCheckedFile(const std::string& fullPath, unsigned allowedFormats, int maxSide);

// A texture with one reference owned by the caller, or null when the file is missing
// or not an acceptable picture. relativePath is what the texture reports as its path.
Texture* decodePicture(const std::string& fullPath, const std::string& relativePath);

// An asset picture's pixels as an SDL_PIXELFORMAT_RGBA32 surface owned by the caller; null
// when the file is missing or not an acceptable PNG.
SDL_Surface* decodeRgbaSurface(const std::string& fullPath);

// A texture that takes pixels from decodeRgbaSurface (null gives null).
Texture* textureFromPixels(SDL_Surface* rgba, const std::string& fullPath, const std::string& relativePath);

}  // namespace engine
