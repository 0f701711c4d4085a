#pragma once
// A web page shown in a rectangle of the screen. The node says where the page goes and
// which address it shows; what shows it belongs to the platform, made on the first
// load, so nothing is paid for until a page is wanted. Headless nothing is shown (the
// tree dump lists the address and the size); the desktop opens the page in the user's
// browser.

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class WebView : public Node {
 public:
  static WebView* create();
  ~WebView() override;

  // http, https and file addresses only; anything else shows nothing.
  void loadUrl(const std::string& url);
  const std::string& url() const { return url_; }
  void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
  bool scalesPageToFit() const { return scalesPageToFit_; }

  // What the platform puts behind a web view.
  class Shower {
   public:
    virtual ~Shower() = default;
    virtual void show(const std::string& url) = 0;
  };
  using ShowerFactory = std::function<std::unique_ptr<Shower>()>;
  // Empty: pages are only recorded (headless and tests).
  static void setShowerFactory(ShowerFactory factory);

 private:
  std::string url_;
  bool scalesPageToFit_ = false;
  std::unique_ptr<Shower> shower_;  // made on the first load
};

}  // namespace engine
