// Downloaded pictures (the shelf's icon). Whatever the bytes:
// - the header is read without going past them, as the same format and size every time,
//   and a PNG or JPEG header is only found behind that format's signature;
// - what decodes was accepted by its header (PNG or JPEG, 1 to 4096 a side) and has the
//   header's size; it is saved exactly when it decodes, as a picture of that size, and a
//   refused download leaves the saved icon as it was, with no file left beside it.
// Told by the first byte, the input may instead make a real PNG or JPEG (a size and
// pixels from the input), which must arrive at its size; with the header's size raised
// past 4096 it must be refused.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "PictureEncoding.h"
#include "engine/PictureCheck.h"
#include "engine/PictureFile.h"

namespace fs = std::filesystem;

namespace {

fs::path folder, icon;
std::string savedIcon;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

bool onlyTheIcon() {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.path() == icon ? 1 : 100;
  return files == 1;
}

void checkDownload(const std::string& bytes) {
  const engine::PictureHeader header = engine::readPictureHeader(bytes);
  const std::string copy = bytes;
  const engine::PictureHeader again = engine::readPictureHeader(copy);
  FUZZ_CHECK(header.format == again.format && header.width == again.width && header.height == again.height, "header");
  if (header.format == engine::PictureFormat::Png) FUZZ_CHECK(bytes.compare(0, 4, "\x89PNG") == 0, "PNG header");
  if (header.format == engine::PictureFormat::Jpeg) FUZZ_CHECK(bytes.compare(0, 2, "\xFF\xD8") == 0, "JPEG header");
  const bool accepted = engine::pictureHeaderAccepted(header, engine::kDownloadedPictureFormats, engine::kMaxPictureSide);
  if (accepted) FUZZ_CHECK(header.width >= 1 && header.width <= 4096 && header.height >= 1 && header.height <= 4096, "cap");

  const engine::PictureSize size = engine::decodedPictureSize(bytes, engine::kDownloadedPictureFormats, engine::kMaxPictureSide);
  if (!size.empty()) {
    FUZZ_CHECK(accepted, "decoded without an accepted header");
    FUZZ_CHECK(size.width == static_cast<int>(header.width) && size.height == static_cast<int>(header.height),
               "decoded at another size than its header's");
  }
  const bool saved = engine::savePictureAsRgb(bytes, icon.string());
  FUZZ_CHECK(saved == !size.empty(), saved ? "saved what does not decode" : "did not save what decodes");
  if (saved) {
    savedIcon = readAll(icon);
    const engine::PictureSize written = engine::decodedPictureSize(savedIcon, engine::kPngPictures, engine::kMaxPictureSide);
    FUZZ_CHECK(written.width == size.width && written.height == size.height, "the saved icon");
  } else {
    FUZZ_CHECK(readAll(icon) == savedIcon, "a refused download changed the saved icon");
  }
  FUZZ_CHECK(onlyTheIcon(), "a file left beside the icon");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  folder = base / ("picture-bytes-fuzz-" + std::to_string(getpid()));
  fs::create_directories(folder);
  icon = folder / "img.png";
  SDL_Surface* first = fuzz_pictures::pictureOf(3, 2, reinterpret_cast<const uint8_t*>("icon"), 4);
  FUZZ_CHECK(engine::savePictureAsRgb(fuzz_pictures::encoded(first, false), icon.string()), "the first icon");
  SDL_FreeSurface(first);
  savedIcon = readAll(icon);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || data[0] % 4 != 0) {
    checkDownload(std::string(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0));
    return 0;
  }
  if (size < 4) return 0;
  // A real picture: JPEG or PNG, 1 to 64 a side, pixels from the rest.
  const bool jpeg = data[1] & 1;
  const int width = 1 + data[2] % 64, height = 1 + data[3] % 64;
  SDL_Surface* picture = fuzz_pictures::pictureOf(width, height, data + 4, size - 4);
  std::string bytes = fuzz_pictures::encoded(picture, jpeg);
  SDL_FreeSurface(picture);
  FUZZ_CHECK(!bytes.empty(), "encoding");
  const engine::PictureSize arrived = engine::decodedPictureSize(bytes, engine::kDownloadedPictureFormats, engine::kMaxPictureSide);
  FUZZ_CHECK(arrived.width == width && arrived.height == height, "a real picture did not arrive at its size");
  checkDownload(bytes);
  // The same picture claiming more than 4096 a side in its header is refused.
  if (!jpeg) {
    bytes[16] = '\x00', bytes[17] = '\x00', bytes[18] = '\x10', bytes[19] = '\x01';  // 4097 wide
    FUZZ_CHECK(engine::decodedPictureSize(bytes, engine::kDownloadedPictureFormats, engine::kMaxPictureSide).empty(), "4097");
    checkDownload(bytes);
  }
  return 0;
}
