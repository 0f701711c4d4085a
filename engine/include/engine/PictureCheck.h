#pragma once
// Pictures that come from outside the program (a download, a file of the asset tree)
// are decoded only as what their first bytes say they are, by that format's own decoder,
// and only when the header gives a size within a cap, so a few bytes can never ask for
// gigabytes or reach a decoder of a format the game does not use.

#include <string>
#include <string_view>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  unsigned width = 0, height = 0;  // as the header says
};

// The format and size from the header alone, decoding nothing: a PNG signature followed
// by its IHDR chunk, or a JPEG start marker and segments up to its first frame header.
// Unknown when the bytes given hold neither.
PictureHeader readPictureHeader(std::string_view bytes);

// Formats a reader accepts, or-ed together.
enum PictureFormats : unsigned { kPngPictures = 1u << 0, kJpegPictures = 1u << 1 };

// What a download may be (PNG or JPEG), and what the asset tree holds (PNG only).
constexpr unsigned kDownloadedPictureFormats = kPngPictures | kJpegPictures;
constexpr unsigned kAssetPictureFormats = kPngPictures;
constexpr int kMaxDownloadedPictureSide = 4096;
constexpr int kMaxAssetPictureSide = 4096;  // the largest shipped picture is 1820 wide

// True when the header names an allowed format and a size of 1 to maxSide on each side.
bool pictureHeaderAccepted(const PictureHeader& header, unsigned allowedFormats, int maxSide);

struct PictureSize {
  int width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// Decodes the bytes as the game's readers do and frees the pixels again: the size of what
// a reader would get, or an empty size when the bytes are refused or do not decode. The
// decoded picture always has the size its header gave.
PictureSize decodedPictureSize(std::string_view bytes, unsigned allowedFormats, int maxSide);

// The same for a file read as an asset picture (PNG, within kMaxAssetPictureSide).
PictureSize decodedAssetPictureSize(const std::string& fullPath);

}  // namespace engine
