#pragma once
// Pictures the program has no decoder for (a downloaded JPEG: the page carries only the
// PNG decoder the game's own pictures need) are decoded by the browser, after the
// program's header check, and come back as RGBA pixels checked again here.

namespace engine {

// Calls back the decodes that have come back since the last call (from the frame loop).
void deliverDecodedPictures();

}  // namespace engine
