// On the desktop every decoder is at hand: the picture is decoded on the spot.
#include "platform/PictureDecoder.h"

namespace engine {

void decodeCheckedBytesThen(std::string bytes, unsigned allowedFormats, int maxSide,
                            std::function<void(SDL_Surface*)> done) {
  done(decodeCheckedBytes(bytes, allowedFormats, maxSide));
}

}  // namespace engine
