#include "engine/PictureFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/PictureCheck.h"
#include "platform/PictureDecoder.h"

namespace engine {

namespace {

// Writes the picture as PNG into a new file made beside fullPath (mkstemp: never an
// existing file, nor one a planted link points to), through its descriptor. The name of
// the written file, or "" when it could not be made or written whole.
std::string writeNewPng(SDL_Surface* picture, const std::string& fullPath) {
  std::vector<char> name(fullPath.begin(), fullPath.end());
  for (char c : std::string(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return "";
  const std::string temporary(name.data());
  ::fchmod(descriptor, 0644);  // a picture like the others in the folder, not a secret
  FILE* file = ::fdopen(descriptor, "wb");
  if (!file) {
    ::close(descriptor);
    std::remove(temporary.c_str());
    return "";
  }
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  bool ok = out && IMG_SavePNG_RW(picture, out, 0) == 0;
  if (out) SDL_RWclose(out);  // leaves the file open: it is closed below, where its errors show
  ok = std::fflush(file) == 0 && !std::ferror(file) && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::remove(temporary.c_str());
    return "";
  }
  return temporary;
}

// Writes the decoded picture (freed here) as RGB, as savePictureAsRgb says.
bool saveDecodedAsRgb(SDL_Surface* decoded, const std::string& fullPath) {
  if (!decoded) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(decoded);
  if (!rgb) return false;
  const std::string temporary = writeNewPng(rgb, fullPath);
  SDL_FreeSurface(rgb);
  if (temporary.empty()) return false;
  // No fsync: the picture is a cache fetched again on every start, and waiting for the
  // disk would hold up the frame it arrives in. The rename alone keeps readers whole, and
  // replaces a link planted at fullPath rather than writing where it points.
  if (std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool savePictureAsRgb(const std::string& bytes, const std::string& fullPath) {
  if (fullPath.empty()) return false;
  return saveDecodedAsRgb(decodeCheckedBytes(bytes, kDownloadedPictureFormats, kMaxDownloadedPictureSide), fullPath);
}

void savePictureAsRgb(std::string bytes, std::string fullPath, std::function<void(bool saved)> done) {
  if (fullPath.empty()) {
    done(false);
    return;
  }
  decodeCheckedBytesThen(std::move(bytes), kDownloadedPictureFormats, kMaxDownloadedPictureSide,
                         [fullPath = std::move(fullPath), done = std::move(done)](SDL_Surface* decoded) {
                           done(saveDecodedAsRgb(decoded, fullPath));
                         });
}

}  // namespace engine
