#pragma once
// Decoding ahead without threads: TextureCache::prefetch then only notes the pictures,
// and the platform decodes them one at a time when a frame leaves time to spare.

namespace engine {

// Decodes the next noted picture whose file is here; false when none is left.
bool decodeOnePictureAhead();

}  // namespace engine
