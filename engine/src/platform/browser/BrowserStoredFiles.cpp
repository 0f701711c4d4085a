// The settings file in the page's localStorage, under its path, one character a byte.
// localStorage is shared by every tab of the site and survives a reload and a closed tab.
#include <emscripten.h>

#include "StoredFiles.h"

namespace engine {

namespace {

EM_JS(void, js_pullStoredFile, (const char* pathText), {
  var path = UTF8ToString(pathText);
  var text = null;
  try { text = window.localStorage.getItem('file:' + path); } catch (e) {}
  if (text === null) {
    try { FS.unlink(path); } catch (e) {}
    return;
  }
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 255;
  try {
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  } catch (e) {}
});

EM_JS(void, js_pushStoredFile, (const char* pathText), {
  var path = UTF8ToString(pathText);
  try {
    var bytes = FS.readFile(path);
    var text = "";
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    window.localStorage.setItem('file:' + path, text);
  } catch (e) {}
});

EM_JS(void, js_forgetStoredFile, (const char* pathText), {
  try { window.localStorage.removeItem('file:' + UTF8ToString(pathText)); } catch (e) {}
});

}  // namespace

void pullStoredFile(const std::string& path) { js_pullStoredFile(path.c_str()); }
void pushStoredFile(const std::string& path) { js_pushStoredFile(path.c_str()); }
void forgetStoredFile(const std::string& path) { js_forgetStoredFile(path.c_str()); }

}  // namespace engine
