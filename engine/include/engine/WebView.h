#pragma once
// A web page shown in a rectangle of the screen. The node says where the page goes and
// which address it shows; what shows it belongs to the platform, made on the first
// load, so nothing is paid for until a page is wanted. Headless nothing is shown (the
// tree dump lists the address and the size); the desktop lays a WebKitGTK view over the
// node's rectangle, or, where it cannot, opens the page in the user's browser.

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // The page goes only where it belongs (engine/PageAddress.h: its own site, or the folder
  // of a shipped page). Any other address it tries to reach (a link, a redirect, a new
  // window) is refused, and handed to this call-back on a later frame.
  using LeavingHandler = std::function<void(const std::string& url)>;
  void setLeavingHandler(LeavingHandler handler) { leaving_ = std::move(handler); }
  // Asked by the platform before the page moves to url; false keeps it where it is.
  bool allowsNavigation(const std::string& url);
  // Hides the platform's page (while something is drawn where it lies) or shows it again.
  void setPageShown(bool shown);
  bool isPageShown() const { return pageShown_; }

  // Hands an http or https address to the user's browser (the desktop's xdg-open); other
  // addresses are dropped. Every address handed over is kept in order, for tests.
  static void openOutside(const std::string& url);
  using OutsideOpener = std::function<void(const std::string& url)>;
  static void setOutsideOpener(OutsideOpener opener);  // empty: only recorded
  static const std::vector<std::string>& addressesOpenedOutside();
  static void forgetAddressesOpenedOutside();

  // What the platform puts behind a web view.
  class Shower {
   public:
    virtual ~Shower() = default;
    virtual void show(const std::string& url) = 0;
    // Where the page goes, in the screen's pixels from its top-left corner; told every
    // frame the node runs, and before the first frame that shows it.
    virtual void place(const Rect& screenPixels) { (void)screenPixels; }
    virtual void setShown(bool shown) { (void)shown; }
    // Set by the web view: what the platform asks before the page goes to another address.
    std::function<bool(const std::string& url)> allowNavigation;
  };
  using ShowerFactory = std::function<std::unique_ptr<Shower>()>;
  // Empty: pages are only recorded (headless and tests).
  static void setShowerFactory(ShowerFactory factory);

 private:
  std::string url_;
  bool scalesPageToFit_ = false;
  bool pageShown_ = true;
  LeavingHandler leaving_;
  void placeShower();
  std::unique_ptr<Shower> shower_;  // made on the first load
  Rect placed_;  // where the shower was last told the page goes
};

}  // namespace engine
