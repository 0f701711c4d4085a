// WebKitGTK inside an SDL window. The SDL window is no GTK widget, but on X11 a window of
// GTK's can be made a child of it: the page's window is reparented into the SDL window at
// the web view's rectangle and moved with it. The library is opened with dlopen, and only
// the few functions used are looked up, with their C signatures declared here.
#include "platform/WebKitShower.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>

namespace engine {

namespace {

using Pointer = void*;

struct WebKitLibrary {
  bool loaded = false;
  bool gtkReady = false;
  int (*gtk_init_check)(int*, char***) = nullptr;
  Pointer (*gtk_window_new)(int) = nullptr;
  void (*gtk_container_add)(Pointer, Pointer) = nullptr;
  void (*gtk_widget_realize)(Pointer) = nullptr;
  void (*gtk_widget_show_all)(Pointer) = nullptr;
  void (*gtk_widget_destroy)(Pointer) = nullptr;
  Pointer (*gtk_widget_get_window)(Pointer) = nullptr;
  void (*gtk_window_move)(Pointer, int, int) = nullptr;
  void (*gtk_window_resize)(Pointer, int, int) = nullptr;
  unsigned long (*gdk_x11_window_get_xid)(Pointer) = nullptr;
  Pointer (*gdk_display_get_default)() = nullptr;
  Pointer (*gdk_x11_display_get_xdisplay)(Pointer) = nullptr;
  int (*g_main_context_iteration)(Pointer, int) = nullptr;
  Pointer (*webkit_web_view_new)() = nullptr;
  void (*webkit_web_view_load_uri)(Pointer, const char*) = nullptr;
  int (*XReparentWindow)(Pointer, unsigned long, unsigned long, int, int) = nullptr;
  int (*XFlush)(Pointer) = nullptr;
};

constexpr int kGtkWindowPopup = 1;  // GTK_WINDOW_POPUP: no frame, no window manager

template <class F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

WebKitLibrary* loadedLibrary = nullptr;  // set once WebKitGTK and GTK are ready

// Opened once; stays open for the life of the process, as GTK cannot be unloaded.
WebKitLibrary* library() {
  static WebKitLibrary lib;
  static bool tried = false;
  if (tried) return loadedLibrary;
  tried = true;
  void* handle = dlopen("libwebkit2gtk-4.1.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  lib.loaded = find(handle, "gtk_init_check", lib.gtk_init_check) && find(handle, "gtk_window_new", lib.gtk_window_new) &&
               find(handle, "gtk_container_add", lib.gtk_container_add) &&
               find(handle, "gtk_widget_realize", lib.gtk_widget_realize) &&
               find(handle, "gtk_widget_show_all", lib.gtk_widget_show_all) &&
               find(handle, "gtk_widget_destroy", lib.gtk_widget_destroy) &&
               find(handle, "gtk_widget_get_window", lib.gtk_widget_get_window) &&
               find(handle, "gtk_window_move", lib.gtk_window_move) &&
               find(handle, "gtk_window_resize", lib.gtk_window_resize) &&
               find(handle, "gdk_x11_window_get_xid", lib.gdk_x11_window_get_xid) &&
               find(handle, "gdk_display_get_default", lib.gdk_display_get_default) &&
               find(handle, "gdk_x11_display_get_xdisplay", lib.gdk_x11_display_get_xdisplay) &&
               find(handle, "g_main_context_iteration", lib.g_main_context_iteration) &&
               find(handle, "webkit_web_view_new", lib.webkit_web_view_new) &&
               find(handle, "webkit_web_view_load_uri", lib.webkit_web_view_load_uri) &&
               find(handle, "XReparentWindow", lib.XReparentWindow) && find(handle, "XFlush", lib.XFlush);
  if (!lib.loaded) return nullptr;
  // GTK must talk X11 to become a child of an X11 window, whatever the desktop prefers.
  setenv("GDK_BACKEND", "x11", 0);
  lib.gtkReady = lib.gtk_init_check(nullptr, nullptr) != 0;
  lib.loaded = lib.gtkReady;
  if (lib.loaded) loadedLibrary = &lib;
  return loadedLibrary;
}

class WebKitShower : public WebView::Shower {
 public:
  WebKitShower(WebKitLibrary& lib, SDL_Window* window, SDL_Renderer* renderer, unsigned long parent)
      : lib_(lib), window_(window), renderer_(renderer), parent_(parent) {}
  ~WebKitShower() override {
    if (gtkWindow_) lib_.gtk_widget_destroy(gtkWindow_);
    pumpWebKit();
  }

  bool make() {
    gtkWindow_ = lib_.gtk_window_new(kGtkWindowPopup);
    view_ = lib_.webkit_web_view_new();
    if (!gtkWindow_ || !view_) return false;
    lib_.gtk_container_add(gtkWindow_, view_);
    lib_.gtk_widget_realize(gtkWindow_);
    Pointer gdkWindow = lib_.gtk_widget_get_window(gtkWindow_);
    Pointer display = lib_.gdk_display_get_default();
    xDisplay_ = display ? lib_.gdk_x11_display_get_xdisplay(display) : nullptr;
    if (!gdkWindow || !xDisplay_) return false;
    lib_.XReparentWindow(xDisplay_, lib_.gdk_x11_window_get_xid(gdkWindow), parent_, 0, 0);
    lib_.XFlush(xDisplay_);
    return true;
  }

  void show(const std::string& url) override { lib_.webkit_web_view_load_uri(view_, url.c_str()); }

  // From the game's screen pixels to the window's: the picture is fitted into the window
  // with the aspect kept, so scale and letterbox apply to the page too.
  void place(const Rect& screenPixels) override {
    float sx = 1, sy = 1;
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &viewport);
    int x = static_cast<int>((screenPixels.minX() + static_cast<float>(viewport.x)) * sx + 0.5f);
    int y = static_cast<int>((screenPixels.minY() + static_cast<float>(viewport.y)) * sy + 0.5f);
    int w = static_cast<int>(screenPixels.size.width * sx + 0.5f), h = static_cast<int>(screenPixels.size.height * sy + 0.5f);
    if (w < 1 || h < 1) return;
    lib_.gtk_window_resize(gtkWindow_, w, h);
    lib_.gtk_window_move(gtkWindow_, x, y);
    if (!shown_) lib_.gtk_widget_show_all(gtkWindow_);
    shown_ = true;
    lib_.XFlush(xDisplay_);
    (void)window_;
  }

 private:
  WebKitLibrary& lib_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  unsigned long parent_;
  Pointer gtkWindow_ = nullptr;  // owns view_; destroyed with the shower
  Pointer view_ = nullptr;
  Pointer xDisplay_ = nullptr;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<WebView::Shower> makeWebKitShower(SDL_Window* window, SDL_Renderer* renderer) {
  if (!window || !renderer) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  WebKitLibrary* lib = library();
  if (!lib) return nullptr;
  auto shower = std::make_unique<WebKitShower>(*lib, window, renderer, static_cast<unsigned long>(info.info.x11.window));
  if (!shower->make()) return nullptr;
  return shower;
}

void pumpWebKit() {
  WebKitLibrary* lib = loadedLibrary;
  if (!lib) return;
  for (int i = 0; i < 64 && lib->g_main_context_iteration(nullptr, 0); ++i) {
  }
}

}  // namespace engine
