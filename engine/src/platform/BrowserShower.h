#pragma once
// The desktop's web view: the page opens in the user's browser.

#include <memory>

#include "engine/WebView.h"

namespace engine {

// Hands each address to xdg-open (as one argument, no shell in between).
std::unique_ptr<WebView::Shower> makeBrowserShower();

}  // namespace engine
