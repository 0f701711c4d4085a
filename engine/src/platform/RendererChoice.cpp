#include "platform/RendererChoice.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace engine {

bool drawsWithoutGpu(SDL_Window* window) {
  if (const char* asked = std::getenv("SDL_RENDER_DRIVER"); asked && *asked) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL has loaded Xlib already; this only finds it.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
  bool gpu = query == nullptr;  // unable to ask: leave it to SDL
  // Direct rendering goes through DRI3 or DRI2, or NVIDIA's own GLX.
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    gpu = gpu || query(info.info.x11.display, extension, &opcode, &event, &error);
  }
  dlclose(xlib);
  return !gpu;
}

}  // namespace engine
