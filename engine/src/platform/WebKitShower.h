#pragma once
// The desktop's page view: a WebKitGTK view laid into the SDL window over the web view
// node's rectangle. WebKitGTK is loaded on the first page, so a run that never opens
// one never pays for it, and a machine without it (or without X11) falls back to the
// browser.

#include <memory>

#include "engine/WebView.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Null when the view cannot be made here: the window is not an X11 one, WebKitGTK is
// not installed, or GTK finds no display.
std::unique_ptr<WebView::Shower> makeWebKitShower(SDL_Window* window, SDL_Renderer* renderer);

// Lets GTK do its pending work (loading and drawing pages); nothing until a page was made.
void pumpWebKit();

}  // namespace engine
