// Pictures from outside are read only as what their header says, within a size cap, by
// their own format's decoder: the bodies that posed as pictures to reach other decoders or
// to ask for gigabytes are refused before anything is decoded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PictureCheck.h"
#include "support/EncodedPictures.h"
#include "support/HostilePictures.h"

namespace {

using engine::PictureFormat;
using namespace hostile_pictures;

// Reading the header needs no picture data: a bare PNG header 70000 wide still reports its size.
// Whatever cannot be read as a PNG or JPEG header gives Unknown with 0 x 0.
TEST(PictureCheckTest, TheHeaderAloneGivesFormatAndSize) {
  const std::string png = encoded(3, 5, false), jpeg = encoded(7, 4, true);
  // The table below cuts pieces out of these bytes, and substr throws when its start lies past the
  // end, so an encoder that failed has to stop the test here.
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpeg.empty());
  struct Case {
    const char* what;
    // Held as a string with its own length, since picture bytes include zeros. The literal with a
    // zero inside is given its length, 6, for the same reason.
    std::string bytes;
    PictureFormat format;
    unsigned width, height;
  } cases[] = {
      {"png", png, PictureFormat::Png, 3, 5},
      {"jpeg", jpeg, PictureFormat::Jpeg, 7, 4},
      {"png header only", pngHeader(70000, 2), PictureFormat::Png, 70000, 2},
      {"jpeg frame after a segment", jpegHeader(26982, 29039), PictureFormat::Jpeg, 26982, 29039},
      {"svg behind a jpeg frame header", svgBehindJpegHeader(23200), PictureFormat::Jpeg, 257, 257},
      {"png cut before its size", png.substr(0, 20), PictureFormat::Unknown, 0, 0},
      {"png whose first chunk is not IHDR", png.substr(0, 12) + "IDAT" + png.substr(16), PictureFormat::Unknown, 0, 0},
      {"jpeg cut inside its frame header", jpegHeader(5, 5).substr(0, 26), PictureFormat::Unknown, 0, 0},
      {"jpeg with a restart marker before its frame", std::string("\xFF\xD8\xFF\xD0", 4) + jpegHeader(5, 5).substr(2),
       PictureFormat::Unknown, 0, 0},
      {"jpeg whose segment length is too short", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6) + jpegHeader(5, 5).substr(2),
       PictureFormat::Unknown, 0, 0},
      {"xcf", xcfHeader(), PictureFormat::Unknown, 0, 0},
      {"bmp", bmpHeader(), PictureFormat::Unknown, 0, 0},
      {"html", "<html>not found</html>", PictureFormat::Unknown, 0, 0},
      {"nothing", "", PictureFormat::Unknown, 0, 0},
  };
  // The cut cases follow the formats' layouts. A PNG holds its width in bytes 16 to 19 and its
  // height in 20 to 23, so 20 bytes lack the height; bytes 12 to 15 name the first chunk. A JPEG
  // segment's length counts its own two bytes, so 1 is too short.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::PictureHeader header = engine::readPictureHeader(c.bytes);
    EXPECT_EQ(header.format, c.format);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
  }
}

// A picture has to pass on format, on size and in the decoding itself. The 7 x 4 JPEG fits the cap
// but is refused where the mask leaves JPEG out, and the 3 x 5 PNG fails a cap of 4 by its height
// alone. A header with an allowed format and size is still refused when no picture data follows
// it.
TEST(PictureCheckTest, OnlyAllowedFormatsWithinTheCapDecode) {
  const std::string png = encoded(3, 5, false), jpeg = encoded(7, 4, true);
  const unsigned downloads = engine::kDownloadedPictureFormats, assets = engine::kAssetPictureFormats;
  const int cap = engine::kMaxDownloadedPictureSide;
  struct Case {
    const char* what;
    std::string bytes;
    unsigned formats;
    // The longest side allowed, for width and height alike. The row with 100000 puts the size
    // limit out of the way, so its refusal has to come from the content.
    int maxSide;
    int width, height;  // 0 x 0: refused
  } cases[] = {
      {"png download", png, downloads, cap, 3, 5},
      {"jpeg download", jpeg, downloads, cap, 7, 4},
      {"png asset", png, assets, engine::kMaxAssetPictureSide, 3, 5},
      {"jpeg where only png is read", jpeg, assets, cap, 0, 0},
      {"png over the cap", png, downloads, 4, 0, 0},
      {"svg behind a jpeg frame header", svgBehindJpegHeader(23200), downloads, cap, 0, 0},
      {"svg behind a jpeg frame header, a size that fits", svgBehindJpegHeader(12000), downloads, 100000, 0, 0},
      {"jpeg header declaring 26982 x 29039", jpegHeader(26982, 29039), downloads, cap, 0, 0},
      {"jpeg header within the cap, no data", jpegHeader(300, 300), downloads, cap, 0, 0},
      {"png header over the cap", pngHeader(cap + 1, 16), downloads, cap, 0, 0},
      {"png header of no width", pngHeader(0, 16), downloads, cap, 0, 0},
      {"xcf", xcfHeader(), downloads, cap, 0, 0},
      {"bmp", bmpHeader(), downloads, cap, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::PictureSize size = engine::decodedPictureSize(c.bytes, c.formats, c.maxSide);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

}  // namespace
