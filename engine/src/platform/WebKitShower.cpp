// WebKitGTK inside an SDL window. The SDL window is no GTK widget, but on X11 a window of
// GTK's can be made a child of it: the page's window is reparented into the SDL window at
// the web view's rectangle and moved with it. The library is opened with dlopen, and only
// the few functions used are looked up, with their C signatures declared here.
//
// Each view has a web context of its own that keeps nothing on disk (no storage, cookies,
// cache or HSTS list outlives the panel, so no page can know the device again), asks the
// web view node before every navigation and new window, and passes Escape to the game.
#include "platform/WebKitShower.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>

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
  void (*gtk_widget_hide)(Pointer) = nullptr;
  int (*gdk_event_get_keyval)(Pointer, unsigned*) = nullptr;
  void (*g_object_unref)(Pointer) = nullptr;
  unsigned long (*g_signal_connect_data)(Pointer, const char*, void (*)(), Pointer, Pointer, int) = nullptr;
  Pointer (*webkit_web_context_new_ephemeral)() = nullptr;
  Pointer (*webkit_web_view_new_with_context)(Pointer) = nullptr;
  void (*webkit_web_view_load_uri)(Pointer, const char*) = nullptr;
  Pointer (*webkit_navigation_policy_decision_get_navigation_action)(Pointer) = nullptr;
  Pointer (*webkit_navigation_action_get_request)(Pointer) = nullptr;
  const char* (*webkit_uri_request_get_uri)(Pointer) = nullptr;
  void (*webkit_policy_decision_use)(Pointer) = nullptr;
  void (*webkit_policy_decision_ignore)(Pointer) = nullptr;
  int (*XReparentWindow)(Pointer, unsigned long, unsigned long, int, int) = nullptr;
  int (*XFlush)(Pointer) = nullptr;
};

constexpr int kGtkWindowPopup = 1;  // GTK_WINDOW_POPUP: no frame, no window manager
// WebKitPolicyDecisionType
constexpr int kNavigationAction = 0, kNewWindowAction = 1;
constexpr unsigned kGdkKeyEscape = 0xff1b;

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
               find(handle, "gtk_widget_hide", lib.gtk_widget_hide) &&
               find(handle, "gdk_event_get_keyval", lib.gdk_event_get_keyval) &&
               find(handle, "g_object_unref", lib.g_object_unref) &&
               find(handle, "g_signal_connect_data", lib.g_signal_connect_data) &&
               find(handle, "webkit_web_context_new_ephemeral", lib.webkit_web_context_new_ephemeral) &&
               find(handle, "webkit_web_view_new_with_context", lib.webkit_web_view_new_with_context) &&
               find(handle, "webkit_web_view_load_uri", lib.webkit_web_view_load_uri) &&
               find(handle, "webkit_navigation_policy_decision_get_navigation_action",
                    lib.webkit_navigation_policy_decision_get_navigation_action) &&
               find(handle, "webkit_navigation_action_get_request", lib.webkit_navigation_action_get_request) &&
               find(handle, "webkit_uri_request_get_uri", lib.webkit_uri_request_get_uri) &&
               find(handle, "webkit_policy_decision_use", lib.webkit_policy_decision_use) &&
               find(handle, "webkit_policy_decision_ignore", lib.webkit_policy_decision_ignore) &&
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
    Pointer context = lib_.webkit_web_context_new_ephemeral();
    view_ = context ? lib_.webkit_web_view_new_with_context(context) : nullptr;
    if (context) lib_.g_object_unref(context);  // the view holds it now
    if (!gtkWindow_ || !view_) return false;
    lib_.g_signal_connect_data(view_, "decide-policy", reinterpret_cast<void (*)()>(&WebKitShower::decidePolicy), this,
                               nullptr, 0);
    lib_.g_signal_connect_data(gtkWindow_, "key-press-event", reinterpret_cast<void (*)()>(&WebKitShower::keyPressed),
                               this, nullptr, 0);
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
    placed_ = true;
    setShown(wanted_);
  }

  void setShown(bool shown) override {
    wanted_ = shown;
    if (!placed_ || shown == shown_) return;
    if (shown) {
      lib_.gtk_widget_show_all(gtkWindow_);
    } else {
      lib_.gtk_widget_hide(gtkWindow_);
    }
    shown_ = shown;
    lib_.XFlush(xDisplay_);
  }

 private:
  WebKitLibrary& lib_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  unsigned long parent_;
  Pointer gtkWindow_ = nullptr;  // owns view_; destroyed with the shower
  Pointer view_ = nullptr;
  Pointer xDisplay_ = nullptr;
  bool placed_ = false;  // the page has a place: it may show
  bool wanted_ = true;   // the web view wants it shown
  bool shown_ = false;

  // Every navigation of the page and every new window it asks for goes by the web view
  // node; a new window never opens (an address that may show loads in this view instead).
  static int decidePolicy(Pointer, Pointer decision, int type, Pointer self) {
    auto* shower = static_cast<WebKitShower*>(self);
    const WebKitLibrary& lib = shower->lib_;
    if (type != kNavigationAction && type != kNewWindowAction) return 0;  // responses: WebKit decides
    Pointer action = lib.webkit_navigation_policy_decision_get_navigation_action(decision);
    Pointer request = action ? lib.webkit_navigation_action_get_request(action) : nullptr;
    const char* uri = request ? lib.webkit_uri_request_get_uri(request) : nullptr;
    const std::string url = uri ? uri : "";
    const bool allowed = !url.empty() && shower->allowNavigation && shower->allowNavigation(url);
    if (allowed && type == kNavigationAction) {
      lib.webkit_policy_decision_use(decision);
    } else {
      lib.webkit_policy_decision_ignore(decision);
      if (allowed) lib.webkit_web_view_load_uri(shower->view_, url.c_str());
    }
    return 1;
  }

  // Escape belongs to the game even while the page has the keyboard: it goes on as if
  // pressed in the game's window.
  static int keyPressed(Pointer, Pointer event, Pointer self) {
    auto* shower = static_cast<WebKitShower*>(self);
    unsigned keyval = 0;
    if (!shower->lib_.gdk_event_get_keyval(event, &keyval) || keyval != kGdkKeyEscape) return 0;
    SDL_Event released{};
    released.type = SDL_KEYUP;
    released.key.windowID = SDL_GetWindowID(shower->window_);
    released.key.state = SDL_RELEASED;
    released.key.keysym.sym = SDLK_ESCAPE;
    released.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&released);
    return 1;
  }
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
