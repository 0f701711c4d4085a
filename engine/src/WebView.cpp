/*
 * Shows a web page in a platform view, the shower, kept over the node's box. loadUrl makes the
 * shower through the registered factory, the draw hook moves it when the box changes, and onExit
 * destroys it. The factory, the outside opener and the list of opened addresses are shared by the
 * whole program.
 */
#include "engine/WebView.h"

#include <cctype>

#include "engine/Director.h"
#include "engine/PageAddress.h"

namespace engine {

namespace {

WebView::ShowerFactory& showerFactory() {
  static WebView::ShowerFactory factory;
  return factory;
}

bool isShowableAddress(const std::string& url) {
  std::string scheme;
  for (char c : url.substr(0, url.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool known = scheme == "http" || scheme == "https" || scheme == "file";
  return known && url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}

WebView::OutsideOpener& outsideOpener() {
  static WebView::OutsideOpener opener;
  return opener;
}

std::vector<std::string>& openedOutside() {
  static std::vector<std::string> opened;
  return opened;
}

}  // namespace

WebView* WebView::create() { return makeAutoreleased<WebView>(); }

bool WebView::init() {
  if (!Node::init()) return false;
  setDrawHook([this] { placeShower(); });
  return true;
}

WebView::~WebView() = default;

void WebView::onExit() {
  shower_.reset();
  Node::onExit();
}

// Design coordinates grow upwards and screen pixels downwards, so the top edge is measured from
// the visible height: with height 600, maxY 500 and 2 pixels a unit it lies at 200.
void WebView::placeShower() {
  if (!shower_) return;
  const Director& director = Director::shared();
  const float pixels = director.designToPixels();
  const Rect box = toWorld().boundsOf(Rect(0, 0, contentSize().width, contentSize().height));
  const Rect screen(box.minX() * pixels, (director.visibleSize().height - box.maxY()) * pixels, box.size.width * pixels,
                    box.size.height * pixels);
  if (screen.origin.x == placed_.origin.x && screen.origin.y == placed_.origin.y &&
      screen.size.width == placed_.size.width && screen.size.height == placed_.size.height) {
    return;
  }
  placed_ = screen;
  shower_->place(screen);
}

void WebView::loadUrl(const std::string& url) {
  if (!isShowableAddress(url)) return;
  url_ = url;
  if (!shower_ && showerFactory()) {
    shower_ = showerFactory()();
    // Forgets the place given to an earlier shower; otherwise an unmoved node would never place
    // the new one.
    placed_ = Rect();
    if (shower_) {
      shower_->allowNavigation = [this](const std::string& to) { return allowsNavigation(to); };
      // setPageShown may have been called before there was a shower to tell.
      shower_->setShown(pageShown_);
    }
  }
  if (shower_) shower_->show(url_);
}

bool WebView::allowsNavigation(const std::string& to) {
  if (staysWithPage(url_, to)) return true;
  if (webOrigin(to).empty()) return false;  // no web address: nothing a browser should get either
  // Told on a frame of its own: the platform asks while it works on the page, and what
  // the handler does (a question over the page, say) must not happen under its feet.
  scheduleOnce(
      [this, to] {
        // Looked up only now, so a handler changed since the request is respected.
        if (leaving_) leaving_(to);
      },
      0);
  return false;
}

void WebView::setPageShown(bool shown) {
  pageShown_ = shown;
  if (shower_) shower_->setShown(shown);
}

// An address without a web origin is dropped unrecorded; others are recorded even when no opener
// is set.
void WebView::openOutside(const std::string& url) {
  if (webOrigin(url).empty()) return;
  openedOutside().push_back(url);
  if (outsideOpener()) outsideOpener()(url);
}

void WebView::setOutsideOpener(OutsideOpener opener) { outsideOpener() = std::move(opener); }

const std::vector<std::string>& WebView::addressesOpenedOutside() { return openedOutside(); }

void WebView::forgetAddressesOpenedOutside() { openedOutside().clear(); }

void WebView::setShowerFactory(ShowerFactory factory) { showerFactory() = std::move(factory); }

}  // namespace engine
