#include "platform/browser/BrowserPageShower.h"

#include <emscripten.h>

#include <string>

#include "engine/FileSystem.h"

namespace engine {

namespace {

EM_JS(int, js_showPage, (const char* urlText), { return Module.enginePages.show(UTF8ToString(urlText)); });
EM_JS(void, js_placePage, (int id, double x, double y, double w, double h), { Module.enginePages.place(id, x, y, w, h); });
EM_JS(void, js_removePage, (int id), { Module.enginePages.remove(id); });

// A file of the asset tree is at the site's assets/; other addresses stay as they are.
std::string pageAddress(const std::string& url) {
  const std::string file = "file://";
  if (url.rfind(file, 0) != 0) return url;
  const std::string path = url.substr(file.size());
  const std::string root = FileSystem::shared().assetRoot() + "/";
  if (path.rfind(root, 0) != 0) return "";  // no other file of the machine is a page
  return "assets/" + path.substr(root.size());
}

class BrowserPageShower : public WebView::Shower {
 public:
  explicit BrowserPageShower(std::function<Rect(const Rect&)> toPagePixels) : toPagePixels_(std::move(toPagePixels)) {}
  ~BrowserPageShower() override {
    if (id_) js_removePage(id_);
  }
  void show(const std::string& url) override {
    if (id_) js_removePage(id_);
    const std::string address = pageAddress(url);
    id_ = address.empty() ? 0 : js_showPage(address.c_str());
    if (id_ && placed_) place(where_);
  }
  void place(const Rect& screenPixels) override {
    where_ = screenPixels;
    placed_ = true;
    if (!id_) return;
    const Rect page = toPagePixels_(screenPixels);
    js_placePage(id_, page.origin.x, page.origin.y, page.size.width, page.size.height);
  }

 private:
  std::function<Rect(const Rect&)> toPagePixels_;
  int id_ = 0;  // the frame's number on the page; 0 for none (a new tab has none)
  Rect where_;
  bool placed_ = false;
};

}  // namespace

std::unique_ptr<WebView::Shower> makeBrowserPageShower(std::function<Rect(const Rect&)> toPagePixels) {
  return std::make_unique<BrowserPageShower>(std::move(toPagePixels));
}

}  // namespace engine
