#pragma once
// Decodes pictures into a texture's pixels. Needs no window and no renderer. Every
// picture goes through the checks of engine/PictureCheck.h first.

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

// The picture as its format's decoder gives it, owned by the caller; null when the header
// names a format not allowed or a size over maxSide, or the bytes do not decode to it.
SDL_Surface* decodeCheckedBytes(std::string_view bytes, unsigned allowedFormats, int maxSide);
SDL_Surface* decodeCheckedFile(const std::string& fullPath, unsigned allowedFormats, int maxSide);

// The same for a program that cannot wait for every decoder: done gets the picture (owned
// by done) or null. On the desktop, and for what the header check refuses, done runs before
// this returns; in the browser a JPEG is decoded by the browser itself and done runs in a
// later frame (engine/src/platform/browser/BrowserPictures.cpp).
void decodeCheckedBytesThen(std::string bytes, unsigned allowedFormats, int maxSide,
                            std::function<void(SDL_Surface*)> done);

// A texture with one reference owned by the caller, or null when the file is missing
// or not an acceptable picture. relativePath is what the texture reports as its path.
Texture* decodePicture(const std::string& fullPath, const std::string& relativePath);

// An asset picture's pixels as an SDL_PIXELFORMAT_RGBA32 surface owned by the caller; null
// when the file is missing or not an acceptable PNG.
SDL_Surface* decodeRgbaSurface(const std::string& fullPath);

// A texture that takes pixels from decodeRgbaSurface (null gives null).
Texture* textureFromPixels(SDL_Surface* rgba, const std::string& fullPath, const std::string& relativePath);

}  // namespace engine
