#pragma once
// A web page shown in a rectangle of the screen. The node says where the page goes and
// which address it shows; what shows it belongs to the platform, made on the first
// load, so nothing is paid for until a page is wanted. Headless nothing is shown (the
// tree dump lists the address and the size); the desktop lays a WebKitGTK view over the
// node's rectangle, or, where it cannot, opens the page in the user's browser.

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class WebView : public Node {
 public:
  static WebView* create();
  bool init() override;
  ~WebView() override;
  void onExit() override;  // the platform's page goes with the node's screen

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
    // Where the page goes, in the screen's pixels from its top-left corner; told every
    // frame the node runs, and before the first frame that shows it.
    virtual void place(const Rect& screenPixels) { (void)screenPixels; }
  };
  using ShowerFactory = std::function<std::unique_ptr<Shower>()>;
  // Empty: pages are only recorded (headless and tests).
  static void setShowerFactory(ShowerFactory factory);

 private:
  std::string url_;
  bool scalesPageToFit_ = false;
  void placeShower();
  std::unique_ptr<Shower> shower_;  // made on the first load
  Rect placed_;  // where the shower was last told the page goes
};

}  // namespace engine
