#pragma once
// Decodes a picture file into a texture's pixels. Needs no window and no renderer.

#include <SDL.h>

#include <string>

#include "engine/Texture.h"

namespace engine {

// A texture with one reference owned by the caller, or null when the file is missing
// or not a picture. relativePath is what the texture reports as its path.
Texture* decodePicture(const std::string& fullPath, const std::string& relativePath);

// The file's pixels as an SDL_PIXELFORMAT_RGBA32 surface owned by the caller; null when
// the file is missing or not a picture.
SDL_Surface* decodeRgbaSurface(const std::string& fullPath);

// A texture that takes pixels from decodeRgbaSurface (null gives null).
Texture* textureFromPixels(SDL_Surface* rgba, const std::string& fullPath, const std::string& relativePath);

}  // namespace engine
