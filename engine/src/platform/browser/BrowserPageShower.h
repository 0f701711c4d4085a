#pragma once
// The browser's page view: a page of the site itself sits in a frame (iframe) laid over the
// web view node's rectangle; a page of another site opens in a new tab, since most sites
// forbid being framed and a frame could not tell.

#include <functional>
#include <memory>

#include "engine/WebView.h"

namespace engine {

// toPagePixels maps the screen's pixels (from its top-left corner) to the page's CSS pixels.
std::unique_ptr<WebView::Shower> makeBrowserPageShower(std::function<Rect(const Rect&)> toPagePixels);

}  // namespace engine
