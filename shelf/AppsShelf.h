#pragma once
// The apps shelf of the home screen: an icon in the lower-left corner, fetched at run
// time in the current language, that opens (behind a grown-ups' gate) a full-screen
// panel sliding up from below with a page of other programs and a close button. The page
// stays on its own site; a link elsewhere opens in the user's browser, after the gate.
//
// The icon and page addresses come from the string table, or from the environment
// (COUNT_ALONG_SHELF_ICON_URL, COUNT_ALONG_SHELF_SITE_URL; "{lang}" becomes "en" or "ru"),
// so whoever deploys the game can point the shelf elsewhere. An http or https address is
// downloaded; any other value names a file shipped with the game.
//
// The shelf is a child of its host and does its work only while it is on screen: when
// it leaves, it stops listening for language changes and drops its download. It opens
// and closes only while resting, so a double tap or a tap during a slide cannot open two
// pages or free one twice.

#include <string>

#include "core/Local.h"
#include "core/MenuDecoration.h"
#include "engine/HttpClient.h"
#include "engine/Layer.h"

namespace engine {
class ImageButton;
class Menu;
class WebView;
}  // namespace engine
class ParentalGate;

class AppsShelf : public engine::ColorLayer, public MenuDecoration {
 public:
  // LeavingGate: the panel is open and the gate asks before a link leaves for the browser.
  enum class State { Hidden, Gate, Opening, Open, Closing, LeavingGate };

  // Builds the shelf on host (z 100, below the screen) and requests the icon; null on failure.
  static AppsShelf* createOnLayer(engine::Node* host);
  bool initOnLayer(engine::Node* host);
  ~AppsShelf() override;

  void showAppsShelfIconWithMenuLayer();  // requests the icon of the current language
  // The icon request's call-back: saves a picture that arrived and shows it; a failure,
  // a body that is no picture or a file that cannot be written shows nothing.
  void saveImageFromDisk(engine::HttpClient* client, const engine::HttpResponse* response);
  void createMoreGamesButtonWithPath(const std::string& path);  // the icon at the lower left
  std::string getCorrectUrlIcon() const;
  std::string getCorrectUrlFromShelf() const;
  void showParentalGate();  // the icon's tap: asks a grown-up first
  void createWebView();     // opens the panel
  void close(engine::ImageButton* sender);  // the close button's tap
  void updateAppsIcon();    // the language changed: the other language's icon

  bool backKeyPressed() override;  // closes the gate or the open panel
  State state() const { return state_; }

  void onEnter() override;
  void onExit() override;

  static constexpr int kIconMenuZ = 5;
  static constexpr int kShelfZ = 100;
  static constexpr const char* kIconTag = "img.png";

 private:
  void gateDecided(bool passed);
  void askBeforeLeaving(const std::string& url);
  void leavingGateDecided(bool passed, const std::string& url);
  void showLock();  // the icon dims while the gates are locked
  void dropIconRequest();
  engine::Node* hostLayer() const { return parent(); }
  // Before it enters (while the menu builds) and on screen; never after it left.
  bool canAct() const { return !left && hostLayer(); }

  State state_ = State::Hidden;
  bool left = false;  // it left the screen: call-backs that still come do nothing
  engine::Menu* iconMenu = nullptr;      // child of the host; null while no icon is shown
  engine::ImageButton* iconButton = nullptr;  // in iconMenu
  engine::WebView* webView = nullptr;    // child while the panel is open
  engine::Menu* closeMenu = nullptr;     // child while the panel is open
  ParentalGate* gate = nullptr;          // child while the gate asks
  engine::HttpClient::RequestId iconRequest = 0;  // the download under way, 0 when none
};
