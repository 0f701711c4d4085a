#include "shelf/AppsShelf.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/Actions.h"
#include "engine/Environment.h"
#include "engine/FileSystem.h"
#include "engine/ImageButton.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/PageAddress.h"
#include "engine/PictureFile.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/WebView.h"
#include "core/ParentalGate.h"

namespace {

const engine::Color3 kFillColour{52, 98, 112};
const float kSlideSeconds = 0.2f;
// The icon fits a square of this share of the screen's height whatever its pixel size:
// the shipped 220-pixel picture at the medium size shows at 0.6 of its size, as it always
// did, and a large download can never cover the menu.
const float kIconBoxShareOfHeight = 0.171875f;
const uint8_t kLockedIconOpacity = 110;
const float kCloseButtonMargin = 10;
const int kGateZ = 200;
const char* const kCloseButtonPicture = "appsShelf/close_button.png";
const char* const kPanelPicture = "appsShelf/panel.png";

bool isWebAddress(const std::string& value) {
  std::string scheme;
  // Without a colon the whole value is taken as the scheme, and the test for the separator below
  // then fails. Upper-case schemes are accepted. The cast is needed because tolower is undefined
  // for negative char values other than EOF.
  for (char c : value.substr(0, value.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (scheme == "http" || scheme == "https") && value.compare(scheme.size(), 3, "://") == 0;
}

// The environment's value wins over the string table's; "{lang}" names the language.
std::string address(const char* environmentName, const char* key) {
  std::string value = engine::environmentValue(environmentName);
  if (value.empty()) value = LocalizationManager::getInstanse()->getStringForKey(key);
  const std::string language = Settings::getCurrentLocal() == Local::English ? "en" : "ru";
  for (size_t at = value.find("{lang}"); at != std::string::npos; at = value.find("{lang}", at + language.size())) {
    // 6 is the length of "{lang}". The search goes on behind the inserted text, so
    // "{lang}/{lang}.png" becomes "en/en.png" in two rounds.
    value.replace(at, 6, language);
  }
  return value;
}

}  // namespace

AppsShelf* AppsShelf::createOnLayer(engine::Node* host) {
  return engine::makeAutoreleasedWith<AppsShelf>(&AppsShelf::initOnLayer, host);
}

bool AppsShelf::initOnLayer(engine::Node* host) {
  if (!host || !engine::ColorLayer::init(kFillColour, 255)) return false;
  // The resting place is one full height below the open position, y = 0.
  setPosition(engine::Vec2(0, -contentSize().height));
  host->addChild(this, kShelfZ);

  // Out of its resting place the shelf (or its gate) takes every touch, so nothing on
  // the menu below answers through it.
  engine::TouchListener listener;
  listener.swallowsTouches = true;
  listener.onBegan = [this](const engine::Touch&) { return state_ != State::Hidden; };
  setTouchListener(listener);

  showAppsShelfIconWithMenuLayer();
  return true;
}

AppsShelf::~AppsShelf() { engine::NotificationCenter::shared().removeAllObservations(this); }

void AppsShelf::onEnter() {
  engine::ColorLayer::onEnter();
  engine::NotificationCenter::shared().addObserver(this, LocalizationManager::kLanguageChangedNotification, [this](engine::Object*) { updateAppsIcon(); });
}

void AppsShelf::onExit() {
  left = true;
  engine::NotificationCenter::shared().removeAllObservations(this);
  // A download still under way holds a reference to the shelf and would keep it alive after it has
  // left the screen.
  dropIconRequest();
  engine::ColorLayer::onExit();
}

std::string AppsShelf::getCorrectUrlIcon() const { return address("COUNT_ALONG_SHELF_ICON_URL", "APPS_SHELF_ICON_URL_ANDROID"); }

std::string AppsShelf::getCorrectUrlFromShelf() const {
  return address("COUNT_ALONG_SHELF_SITE_URL", "APPS_SHELF_SITE_URL_ANDROID");
}

void AppsShelf::showAppsShelfIconWithMenuLayer() {
  // Keeps at most one download pending, so a late answer to an earlier request cannot replace a
  // newer icon.
  dropIconRequest();
  const std::string url = getCorrectUrlIcon();
  if (url.empty() || !canAct()) return;
  if (!isWebAddress(url)) {
    createMoreGamesButtonWithPath(url);  // a picture shipped with the game
    return;
  }
  const Local asked = Settings::getCurrentLocal();
  // The request keeps the shelf alive until it calls back or is dropped.
  engine::RefPtr<AppsShelf> self(this);
  iconRequest = engine::HttpClient::shared().get(
      url, kIconTag, [self, asked](engine::HttpClient* client, const engine::HttpResponse* response) {
        // The request is over, so its id is cleared before anything else and dropIconRequest will
        // not try to cancel it.
        self->iconRequest = 0;
        if (asked != Settings::getCurrentLocal()) return;  // the icon of a language no longer shown
        self->saveImageFromDisk(client, response);
      });
}

void AppsShelf::dropIconRequest() {
  if (iconRequest == 0) return;
  engine::HttpClient::RequestId dropped = iconRequest;
  // Cleared before the cancel, so any code reached from it finds no request pending.
  iconRequest = 0;
  engine::HttpClient::shared().cancel(dropped);
}

void AppsShelf::saveImageFromDisk(engine::HttpClient*, const engine::HttpResponse* response) {
  if (!response || !response->succeeded || !canAct()) return;
  const std::string path = engine::FileSystem::shared().writableFolder() + kIconTag;
  // Where the platform decodes the picture (a JPEG in the browser) it comes in a later
  // frame: by then the shelf may have gone or the language changed.
  engine::RefPtr<AppsShelf> self(this);
  const Local asked = Settings::getCurrentLocal();
  engine::savePictureAsRgb(response->body, path, [self, path, asked](bool saved) {
    if (saved && asked == Settings::getCurrentLocal()) self->createMoreGamesButtonWithPath(path);
  });
}

void AppsShelf::createMoreGamesButtonWithPath(const std::string& path) {
  if (!canAct()) return;
  engine::TextureCache::shared().remove(path);  // a new picture under the same name
  engine::ImageButton* button =
      engine::ImageButton::create(path, path, [this](engine::ImageButton*) { showParentalGate(); });
  if (!button || button->contentSize().width <= 0 || button->contentSize().height <= 0) return;
  const engine::Size pictureSize = button->contentSize();
  const float box = contentSize().height * kIconBoxShareOfHeight;
  button->setAnchor(engine::Vec2(0, 0));
  button->setScale(std::min(box / pictureSize.width, box / pictureSize.height));
  button->setPosition(engine::Vec2(0, 0));

  if (iconMenu) iconMenu->removeFromParent();
  iconMenu = engine::Menu::create({button});
  iconMenu->setContentSize(pictureSize);
  iconMenu->setAnchor(engine::Vec2(0, 0));
  iconMenu->setPosition(engine::Vec2(0, 0));
  hostLayer()->addChild(iconMenu, kIconMenuZ);
  iconButton = button;
  showLock();
}

void AppsShelf::showLock() {
  if (!iconButton) return;
  if (!ParentalGate::isLocked()) {
    iconButton->setOpacity(255);
    return;
  }
  iconButton->setOpacity(kLockedIconOpacity);
  scheduleOnce([this] { showLock(); }, static_cast<float>(ParentalGate::lockedSecondsLeft()));
}

void AppsShelf::showParentalGate() {
  // Any state but Hidden means that the gate is up or the panel is out or moving, so a further tap
  // on the icon does nothing.
  if (state_ != State::Hidden || !canAct()) return;
  gate = ParentalGate::create([this](bool passed) { gateDecided(passed); });
  if (!gate) return;
  // With a height of 800 the shelf rests at -800, and a child at +800 lands at 0 on the screen.
  gate->setPosition(engine::Vec2(0, contentSize().height));  // over the screen, while the shelf waits below it
  addChild(gate, kGateZ);
  state_ = State::Gate;
}

void AppsShelf::gateDecided(bool passed) {
  if (gate) gate->removeFromParent();
  gate = nullptr;
  state_ = State::Hidden;
  showLock();
  if (passed) createWebView();
}

void AppsShelf::createWebView() {
  if (state_ != State::Hidden || !canAct()) return;
  const float w = contentSize().width, h = contentSize().height;

  engine::ImageButton* closeButton =
      engine::ImageButton::create(kCloseButtonPicture, kCloseButtonPicture, [this](engine::ImageButton* s) { close(s); });
  closeButton->setAnchor(engine::Vec2(0, 0));
  closeButton->setPosition(engine::Vec2(0, 0));
  const engine::Size button = closeButton->contentSize();
  closeMenu = engine::Menu::create({closeButton});
  closeMenu->setAnchor(engine::Vec2(0, 0));
  closeMenu->setPosition(engine::Vec2(w - (button.width + kCloseButtonMargin), h - (button.height + kCloseButtonMargin)));
  addChild(closeMenu, 100);

  // The page fills the panel under the close button's strip.
  const float pageHeight = h - (button.height + kCloseButtonMargin);
  webView = engine::WebView::create();
  webView->setContentSize(engine::Size(w, pageHeight));
  webView->setAnchor(engine::Vec2(0.5f, 0.5f));
  webView->setPosition(engine::Vec2(w * 0.5f, pageHeight * 0.5f));
  engine::Sprite* panel = engine::Sprite::create(kPanelPicture);
  panel->setPosition(engine::Vec2(w * 0.5f, pageHeight * 0.5f));
  webView->addChild(panel, -1);  // what shows where the platform draws no page
  webView->setScalesPageToFit(true);
  // Links that lead away from the page's own site go to the user's browser, and only
  // for a grown-up who answers the gate again.
  webView->setLeavingHandler([this](const std::string& url) { askBeforeLeaving(url); });
  const std::string page = getCorrectUrlFromShelf();
  if (isWebAddress(page)) {
    webView->loadUrl(page);
  } else if (std::string file = engine::FileSystem::shared().fullPath(page); !file.empty()) {
    webView->loadUrl(engine::fileAddress(file));
  }
  addChild(webView);

  state_ = State::Opening;
  runAction(engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)),
                                      engine::CallBack::create([this] { state_ = State::Open; })}));
}

void AppsShelf::askBeforeLeaving(const std::string& url) {
  if (state_ != State::Open || !webView || !canAct()) return;
  gate = ParentalGate::create([this, url](bool passed) { leavingGateDecided(passed, url); });
  if (!gate) return;  // locked: the link does nothing
  gate->setPosition(engine::Vec2(0, 0) - position());  // over the screen, wherever the shelf is
  addChild(gate, kGateZ);
  webView->setPageShown(false);  // the page lies above everything the game draws
  state_ = State::LeavingGate;
}

void AppsShelf::leavingGateDecided(bool passed, const std::string& url) {
  if (gate) gate->removeFromParent();
  gate = nullptr;
  state_ = State::Open;
  if (webView) webView->setPageShown(true);
  showLock();
  if (passed) engine::WebView::openOutside(url);
}

void AppsShelf::close(engine::ImageButton*) {
  if (state_ != State::Open) return;
  state_ = State::Closing;
  // The page and its button ride down with the shelf and are removed at the end. The call-back
  // holds them by reference, while the members are cleared at once and no longer point to nodes
  // about to go.
  engine::RefPtr<engine::WebView> closingPage(webView);
  engine::RefPtr<engine::Menu> closingButton(closeMenu);
  webView = nullptr;
  closeMenu = nullptr;
  // The slide takes 0.2 s and the delay another 0.2 s, so the state stays Closing for 0.4 s and
  // the shelf cannot be opened again during that time.
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, -contentSize().height)), engine::Delay::create(kSlideSeconds),
       engine::CallBack::create([this, closingPage, closingButton] {
         if (closingPage) closingPage->removeFromParent();
         if (closingButton) closingButton->removeFromParent();
         state_ = State::Hidden;
       })}));
}

void AppsShelf::updateAppsIcon() {
  if (!canAct() || (!iconMenu && iconRequest == 0)) return;
  if (iconMenu) iconMenu->removeFromParent();
  iconMenu = nullptr;
  iconButton = nullptr;
  showAppsShelfIconWithMenuLayer();  // drops the old language's download first
}

bool AppsShelf::backKeyPressed() {
  switch (state_) {
    case State::Hidden:
      return false;
    case State::Gate:
    case State::LeavingGate:
      if (gate) gate->fail();
      return true;
    case State::Open:
      close(nullptr);
      return true;
    case State::Opening:
    case State::Closing:
      return true;  // it rests again in a moment; Back must not end the program under it
  }
  return false;
}
