// Picture files of the asset tree, named .png whatever they hold. Whatever the bytes,
// what decodes is a PNG by its header, 1 to 4096 a side, as RGBA pixels of exactly the
// header's size; anything else (JPEG, other formats, a size over the cap) is refused
// as a missing picture. Told by the first byte, the input may instead make a real PNG
// (a size and pixels from the input), which must decode to the same pixels; as JPEG it
// must be refused.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "PictureEncoding.h"
#include "engine/PictureCheck.h"
#include "platform/PictureDecoder.h"

namespace fs = std::filesystem;

namespace {

fs::path file;

SDL_Surface* decodeFile(const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const engine::PictureHeader header = engine::readPictureHeader(bytes);
  SDL_Surface* rgba = engine::decodeRgbaSurface(file.string());
  const engine::PictureSize size = engine::decodedAssetPictureSize(file.string());
  FUZZ_CHECK(!rgba == size.empty(), "the two readers of a file disagree");
  if (!rgba) return nullptr;
  FUZZ_CHECK(header.format == engine::PictureFormat::Png, "an asset that is no PNG decoded");
  FUZZ_CHECK(rgba->format->format == SDL_PIXELFORMAT_RGBA32, "pixel format");
  FUZZ_CHECK(rgba->w == static_cast<int>(header.width) && rgba->h == static_cast<int>(header.height), "size");
  FUZZ_CHECK(rgba->w <= engine::kMaxAssetPictureSide && rgba->h <= engine::kMaxAssetPictureSide, "cap");
  FUZZ_CHECK(rgba->pitch >= rgba->w * 4 && rgba->pixels, "pixels");
  FUZZ_CHECK(size.width == rgba->w && size.height == rgba->h, "sizes");
  return rgba;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = base / ("picture-file-fuzz-" + std::to_string(getpid()));
  fs::create_directories(folder);
  file = folder / "picture.png";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || data[0] % 4 != 0) {
    SDL_FreeSurface(decodeFile(std::string(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0)));
    return 0;
  }
  const bool jpeg = data[1] % 8 == 0;
  const int width = 1 + data[2] % 64, height = 1 + data[3] % 64;
  SDL_Surface* picture = fuzz_pictures::pictureOf(width, height, data + 4, size - 4);
  const std::string bytes = fuzz_pictures::encoded(picture, jpeg);
  FUZZ_CHECK(!bytes.empty(), "encoding");
  SDL_Surface* decoded = decodeFile(bytes);
  if (jpeg) {
    FUZZ_CHECK(!decoded, "a JPEG asset decoded");
  } else {
    FUZZ_CHECK(decoded && decoded->w == width && decoded->h == height, "a real PNG did not decode at its size");
    for (int y = 0; y < height; ++y) {
      FUZZ_CHECK(std::memcmp(static_cast<uint8_t*>(decoded->pixels) + y * decoded->pitch,
                             static_cast<uint8_t*>(picture->pixels) + y * picture->pitch,
                             static_cast<size_t>(width) * 4) == 0,
                 "a real PNG decoded to other pixels");
    }
  }
  SDL_FreeSurface(decoded);
  SDL_FreeSurface(picture);
  return 0;
}
