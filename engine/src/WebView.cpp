#include "engine/WebView.h"

#include <cctype>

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

}  // namespace

WebView* WebView::create() { return makeAutoreleased<WebView>(); }

WebView::~WebView() = default;

void WebView::loadUrl(const std::string& url) {
  if (!isShowableAddress(url)) return;
  url_ = url;
  if (!shower_ && showerFactory()) shower_ = showerFactory()();
  if (shower_) shower_->show(url_);
}

void WebView::setShowerFactory(ShowerFactory factory) { showerFactory() = std::move(factory); }

}  // namespace engine
