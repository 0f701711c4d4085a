#include "platform/PictureDecoder.h"

#include <SDL_image.h>

#include <memory>

#include "engine/PictureCheck.h"
#include "platform/TextureNative.h"

namespace engine {

namespace {

// The first bytes of a file are enough for a PNG's header (24 bytes); files are read as
// PNG only, so a longer prefix would buy nothing.
constexpr size_t kFileHeaderBytes = 64;

// Runs the decoder of the header's format only (never SDL_image's sniffing loaders), then
// checks that the pixels are the size the header promised.
SDL_Surface* decodeAsHeaderSays(SDL_RWops* source, const PictureHeader& header) {
  SDL_Surface* decoded = header.format == PictureFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
  SDL_RWclose(source);
  if (decoded && (decoded->w != static_cast<int>(header.width) || decoded->h != static_cast<int>(header.height))) {
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  return decoded;
}

SDL_Surface* asRgba(SDL_Surface* decoded) {
  if (!decoded) return nullptr;
  // Pictures with an alpha channel decode as RGBA already: no second copy for them.
  SDL_Surface* rgba = decoded;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  return rgba;
}

}  // namespace

SDL_Surface* decodeCheckedBytes(std::string_view bytes, unsigned allowedFormats, int maxSide) {
  const PictureHeader header = readPictureHeader(bytes);
  if (!pictureHeaderAccepted(header, allowedFormats, maxSide) || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return source ? decodeAsHeaderSays(source, header) : nullptr;
}

SDL_Surface* decodeCheckedFile(const std::string& fullPath, unsigned allowedFormats, int maxSide) {
  if (fullPath.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromFile(fullPath.c_str(), "rb");
  if (!source) return nullptr;
  char prefix[kFileHeaderBytes];
  const size_t got = SDL_RWread(source, prefix, 1, sizeof prefix);
  const PictureHeader header = readPictureHeader(std::string_view(prefix, got));
  if (!pictureHeaderAccepted(header, allowedFormats, maxSide) || SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(source);
    return nullptr;
  }
  return decodeAsHeaderSays(source, header);
}

SDL_Surface* decodeRgbaSurface(const std::string& fullPath) {
  return asRgba(decodeCheckedFile(fullPath, kAssetPictureFormats, kMaxAssetPictureSide));
}

Texture* decodePicture(const std::string& fullPath, const std::string& relativePath) {
  return textureFromPixels(decodeRgbaSurface(fullPath), fullPath, relativePath);
}

Texture* textureFromPixels(SDL_Surface* rgba, const std::string& fullPath, const std::string& relativePath) {
  if (!rgba) return nullptr;
  int width = rgba->w, height = rgba->h;
  auto native = std::make_unique<Texture::Native>(rgba);
  native->fullPath = fullPath;
  return Texture::createFromNative(std::move(native), width, height, relativePath);
}

PictureSize decodedPictureSize(std::string_view bytes, unsigned allowedFormats, int maxSide) {
  SDL_Surface* decoded = decodeCheckedBytes(bytes, allowedFormats, maxSide);
  if (!decoded) return {};
  const PictureSize size{decoded->w, decoded->h};
  SDL_FreeSurface(decoded);
  return size;
}

PictureSize decodedAssetPictureSize(const std::string& fullPath) {
  SDL_Surface* decoded = decodeRgbaSurface(fullPath);
  if (!decoded) return {};
  const PictureSize size{decoded->w, decoded->h};
  SDL_FreeSurface(decoded);
  return size;
}

}  // namespace engine
