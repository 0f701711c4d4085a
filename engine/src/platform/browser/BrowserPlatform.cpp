#include "platform/browser/BrowserPlatform.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "DecodeAhead.h"
#include "TreeDump.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/DesktopPointer.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/LaunchDescription.h"
#include "engine/LaunchOptions.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/ResizeSettler.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/WebView.h"
#include "platform/SdlCanvas.h"
#include "platform/TextureNative.h"
#include "platform/browser/BrowserAssets.h"
#include "platform/browser/BrowserPageShower.h"
#include "platform/browser/BrowserPictures.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kMostCatchUpFrames = 5;  // after a stall, skip time rather than fast-forward
constexpr double kSoundEndPollSeconds = 0.1;
// Rounds of launching to learn which files the first screen needs (its strings name its
// pictures, so a round can reveal more); the last one launches with what has come.
constexpr int kLaunchRounds = 4;
// Spare time of a frame spent decoding pictures ahead, and at rest the pause between two.
constexpr double kDecodeAheadBudgetMs = 8;

EM_JS(void, js_nameHooks, (const char* name), { Module.engineName(UTF8ToString(name)); });
EM_JS(void, js_setTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, js_firstFrameDrawn, (), { Module.engineFirstFrame(); });
EM_JS(void, js_framePresented, (), { Module.engineFramePresented(); });
EM_JS(void, js_trapBack, (), { Module.engineHistory.trap(); });
EM_JS(void, js_leavePage, (), { Module.engineHistory.leave(); });
EM_JS(void, js_watchPixelRatio, (), { Module.engineWatchPixelRatio(); });
EM_JS(char*, js_queryValue, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

std::string queryValue(const std::string& name) {
  char* text = js_queryValue(name.c_str());
  if (!text) return "";
  std::string value = text;
  std::free(text);
  return value;
}

// The program's own flags come from the page's address: ?lang=ru is --lang ru. Words that
// a flag does not take are ignored, as a page has no one to tell.
LaunchOptions optionsFromAddress() {
  LaunchOptions options;
  for (const LaunchFlag& flag : launchDescription().flags) {
    const std::string value = queryValue(flag.name.substr(flag.name.find_first_not_of('-')));
    if (std::find(flag.values.begin(), flag.values.end(), value) != flag.values.end()) options.values[flag.name] = value;
  }
  return options;
}

class BrowserPlatform {
 public:
  explicit BrowserPlatform(Application& application) : application_(application) {}
  void begin();
  void back() { key(Key::Back); }
  void wakeUp() {
    wake();
    requestFrame();
  }
  void resize();
  void key(Key key);
  void fullScreen() { emscripten_request_fullscreen(kCanvas, 1); }
  std::string tree() const {
    const Director& director = Director::shared();
    return treeToJson(director.runningScene(), director.visibleSize());
  }

 private:
  // The canvas's size in device pixels.
  void measure(int& width, int& height) const;
  void launchRound(int round);
  void prepareLaunch();
  void started();
  void requestFrame();
  void frame();
  void restOrGoOn();
  // The time asleep is one step of the clock, taken before the input that woke the loop.
  void wake();
  void handleEnd();
  // Once the canvas's size has rested, the game is laid out again for its shape.
  void relayOutIfSettled(double now);
  void setBackground(bool background);
  // Where the laid-out screen sits on the canvas: device pixels to a CSS pixel, the screen's
  // scale and its corner, in device pixels.
  struct Letterbox {
    double ratio, scale, left, top;
  };
  Letterbox letterbox() const;
  // Page CSS pixels from the canvas's corner to the surface's pixels, and screen back to page.
  Vec2 toSurface(double cssX, double cssY) const;
  Rect toPage(const Rect& screen) const;

  static EM_BOOL onAnimationFrame(double, void* self);
  static void onTimeout(void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  Application& application_;
  int width_ = 0, height_ = 0;  // the logical size: the screen the game was laid out for
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  ResizeSettler settler_{Size(0, 0)};
  DesktopPointer pointer_;
  std::set<std::string> launchFolders_;  // folders of the files the first screen needed
  bool running_ = false;  // launched and drawing
  bool frameAsked_ = false;
  bool resting_ = false;
  long restTimer_ = 0;
  double last_ = 0;  // seconds, the page's clock
  double owed_ = 0;  // real time not yet stepped
  bool presentedOnce_ = false;
  bool inBackground_ = false;
  std::string shownTitle_;
};

void BrowserPlatform::measure(int& width, int& height) const {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
}

void BrowserPlatform::begin() {
  js_nameHooks(launchDescription().name.c_str());
  // boot.js lays the site's asset tree out here.
  FileSystem::shared().setAssetRoot("/assets");
  measure(width_, height_);
  settler_ = ResizeSettler(Size(static_cast<float>(width_), static_cast<float>(height_)));
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    printMessageLine(std::string("cannot draw on the page: ") + SDL_GetError());
    return;
  }
  // The 2D renderer draws no depth: a context without a depth buffer is made sooner.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The canvas gets as many pixels as the device shows: pictures stay crisp on a tablet.
  window_ = SDL_CreateWindow(launchDescription().title.c_str(), 0, 0, width_, height_, 0);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_ && window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    printMessageLine(std::string("cannot draw on the page: ") + SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  canvas_ = std::make_unique<SdlCanvas>(renderer_);
  Texture::Native::setPixelsKeptAfterUpload(false);

  // After SDL's window: these take the events SDL would otherwise queue for no one.
  emscripten_set_mousedown_callback(kCanvas, this, 1, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onMouse);
  emscripten_set_touchstart_callback(kCanvas, this, 1, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, 1, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, 1, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, 1, onTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, onKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 0, onResize);
  emscripten_set_visibilitychange_callback(this, 0, onVisibility);
  js_watchPixelRatio();

  setLaunchOptions(optionsFromAddress());
  // ?epoch=SECONDS starts the game's clock there, as the headless player's --epoch does.
  const std::string epoch = queryValue("epoch");
  if (!epoch.empty() && epoch.find_first_not_of("0123456789") == std::string::npos && epoch.size() < 12) {
    Clock::useSimulatedTime(std::atol(epoch.c_str()));
  } else {
    Clock::useRealTime();
  }
  useBrowserAssets();
  Audio::useDeviceChannel();
  WebView::setShowerFactory([this] { return makeBrowserPageShower([this](const Rect& r) { return toPage(r); }); });
  launchRound(0);
}

void BrowserPlatform::prepareLaunch() {
  Director& director = Director::shared();
  director.reset();
  director.setScreenSize(Size(static_cast<float>(width_), static_cast<float>(height_)));
  NotificationCenter::shared().reset();
  FileSystem::shared().resetSearchPaths();
  HttpClient::shared().reset();
  TextureCache::shared().removeAll();
  AutoreleasePool::drain();
}

void BrowserPlatform::launchRound(int round) {
  prepareLaunch();
  const bool launched = application_.didFinishLaunching();
  std::vector<std::string> wanted = takeWantedAssets();
  const std::string root = FileSystem::shared().assetRoot() + "/";
  for (const std::string& path : wanted) {
    if (path.rfind(root, 0) == 0) launchFolders_.insert(path.substr(root.size(), path.find('/', root.size()) - root.size()));
  }
  if (!wanted.empty() && round + 1 < kLaunchRounds) {
    bringAssets(wanted, [this, round] { launchRound(round + 1); });
    return;
  }
  if (!launched) {
    const std::string why = application_.launchFailure();
    printMessageLine(why.empty() ? "the application did not launch" : why);
    return;
  }
  started();
}

void BrowserPlatform::started() {
  running_ = true;
  // The rest of what this screen size and the game's folders hold, while the first
  // screen shows; the sounds come when they are played.
  std::set<std::string> folders = launchFolders_;
  for (const std::string& folder : FileSystem::shared().searchPaths()) {
    if (!folder.empty()) folders.insert(folder);
  }
  // Their arrival wakes the loop: pictures put off for decoding ahead can be decoded now.
  bringFoldersInBackground(std::vector<std::string>(folders.begin(), folders.end()), [this] { wakeUp(); });
  js_trapBack();
  last_ = emscripten_get_now() / 1000.0;
  owed_ = 0;
  resting_ = false;
  requestFrame();
}

void BrowserPlatform::requestFrame() {
  if (restTimer_) {
    emscripten_clear_timeout(restTimer_);
    restTimer_ = 0;
  }
  if (frameAsked_) return;
  frameAsked_ = true;
  emscripten_request_animation_frame(onAnimationFrame, this);
}

EM_BOOL BrowserPlatform::onAnimationFrame(double, void* self) {
  auto* platform = static_cast<BrowserPlatform*>(self);
  platform->frameAsked_ = false;
  platform->frame();
  return 0;
}

void BrowserPlatform::onTimeout(void* self) {
  auto* platform = static_cast<BrowserPlatform*>(self);
  platform->restTimer_ = 0;
  platform->wake();
  platform->requestFrame();
}

void BrowserPlatform::wake() {
  const double now = emscripten_get_now() / 1000.0;
  if (resting_ && running_ && !Director::shared().isFrameLoopStopped()) {
    Director::shared().advance(now - last_);
    owed_ = 0;
    last_ = now;
  }
  resting_ = false;
}

void BrowserPlatform::frame() {
  if (!running_) return;
  const double started = emscripten_get_now();
  wake();
  deliverDecodedPictures();
  Director& director = Director::shared();
  const double now = started / 1000.0;
  owed_ += now - last_;
  last_ = now;
  double interval = director.frameInterval() > 0 ? director.frameInterval() : 1.0 / 60.0;
  if (director.isFrameLoopStopped()) {
    owed_ = 0;
  } else {
    owed_ = std::min(owed_, interval * kMostCatchUpFrames);
    while (owed_ >= interval && !director.hasEnded()) {
      director.advance(interval);
      owed_ -= interval;
    }
  }
  if (director.hasEnded()) {
    handleEnd();
    return;
  }
  relayOutIfSettled(now);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const std::string& title = director.windowTitle().empty() ? launchDescription().title : director.windowTitle();
  if (title != shownTitle_) {
    shownTitle_ = title;
    js_setTitle(title.c_str());
  }
  if (director.needsRedraw() || !presentedOnce_) {
    canvas_->drawScene();
    SDL_RenderPresent(renderer_);
    director.markRedrawn();
    js_framePresented();
    if (!presentedOnce_) js_firstFrameDrawn();
    presentedOnce_ = true;
  }
  // Files a screen looked up that had not come yet (the next screen of the section, a
  // picture of the other language) are asked for now.
  std::vector<std::string> wanted = takeWantedAssets();
  if (!wanted.empty()) bringAssets(wanted, [this] { wakeUp(); });
  // Pictures to be decoded ahead take what the frame leaves.
  while (emscripten_get_now() - started < kDecodeAheadBudgetMs && decodeOnePictureAhead()) {
  }
  restOrGoOn();
}

void BrowserPlatform::restOrGoOn() {
  Director& director = Director::shared();
  const double interval = director.frameInterval() > 0 ? director.frameInterval() : 1.0 / 60.0;
  if (director.isFrameLoopStopped()) {
    resting_ = true;  // in the background only an event changes anything
    return;
  }
  double idleFor = director.needsRedraw() ? 0 : director.secondsUntilBusy();
  // A size still settling wakes the loop when it has rested.
  const double settlesIn = settler_.secondsUntilSettled(emscripten_get_now() / 1000.0);
  if (settlesIn >= 0) idleFor = std::min(idleFor, settlesIn);
  if (idleFor <= interval) {
    requestFrame();
    return;
  }
  // At rest nothing is drawn: the loop sleeps until input, the next due timer or, while a
  // sound plays, a look at whether it has ended; pictures still to decode ahead go first.
  resting_ = true;
  double sleep = Audio::channel().isPlaying() ? std::min(idleFor, kSoundEndPollSeconds) : idleFor;
  if (decodeOnePictureAhead()) sleep = 0;
  if (!std::isinf(sleep)) restTimer_ = emscripten_set_timeout(onTimeout, sleep * 1000.0, this);
}

void BrowserPlatform::handleEnd() {
  // A page cannot quit: Back at the home screen leaves the page the way the browser's
  // Back would, and the game starts afresh for whoever comes back to it.
  running_ = false;
  pointer_.cancel();
  Audio::channel().stop();
  js_leavePage();
  presentedOnce_ = false;
  launchRound(kLaunchRounds - 1);
}

void BrowserPlatform::key(Key key) {
  if (!running_) return;
  wake();
  Director::shared().dispatchKeyReleased(key);
  requestFrame();
}

void BrowserPlatform::resize() {
  int width = 0, height = 0;
  measure(width, height);
  SDL_SetWindowSize(window_, width, height);
  // While the size moves (a window's edge dragged, a tablet turning) the picture is fitted,
  // aspect kept, into the new shape; the game is laid out again once it has rested.
  settler_.sizeChanged(Size(static_cast<float>(width), static_cast<float>(height)), emscripten_get_now() / 1000.0);
  Director::shared().invalidate();
  wake();
  requestFrame();
}

void BrowserPlatform::relayOutIfSettled(double now) {
  const std::optional<Size> size = settler_.settled(now);
  if (!size) return;
  width_ = static_cast<int>(std::lround(size->width));
  height_ = static_cast<int>(std::lround(size->height));
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  relayOutForScreen(application_, *size);
}

void BrowserPlatform::setBackground(bool background) {
  if (background == inBackground_ || !running_) return;
  inBackground_ = background;
  wake();
  if (background) {
    pointer_.cancel();
    application_.didEnterBackground();
  } else {
    application_.willEnterForeground();
    last_ = emscripten_get_now() / 1000.0;  // nothing advances for the time away
    owed_ = 0;
  }
  requestFrame();
}

BrowserPlatform::Letterbox BrowserPlatform::letterbox() const {
  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double scale = std::min(static_cast<double>(outWidth) / width_, static_cast<double>(outHeight) / height_);
  return Letterbox{cssWidth > 0 ? outWidth / cssWidth : 1, scale, (outWidth - width_ * scale) / 2,
                   (outHeight - height_ * scale) / 2};
}

Vec2 BrowserPlatform::toSurface(double cssX, double cssY) const {
  const Letterbox box = letterbox();
  return Vec2(static_cast<float>((cssX * box.ratio - box.left) / box.scale),
              static_cast<float>((cssY * box.ratio - box.top) / box.scale));
}

Rect BrowserPlatform::toPage(const Rect& screen) const {
  const Letterbox box = letterbox();
  return Rect(static_cast<float>((screen.origin.x * box.scale + box.left) / box.ratio),
              static_cast<float>((screen.origin.y * box.scale + box.top) / box.ratio),
              static_cast<float>(screen.size.width * box.scale / box.ratio),
              static_cast<float>(screen.size.height * box.scale / box.ratio));
}

EM_BOOL BrowserPlatform::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto* platform = static_cast<BrowserPlatform*>(self);
  if (!platform->running_ || event->button != 0) return 0;
  // Releases and moves come from the whole window (a drag may leave the canvas), in the
  // page's coordinates: the canvas fills the page from its corner.
  const Vec2 at = platform->toSurface(static_cast<double>(event->targetX), static_cast<double>(event->targetY));
  platform->wake();
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      platform->pointer_.down(DesktopPointer::Source::Mouse, 0, at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      platform->pointer_.up(DesktopPointer::Source::Mouse, 0, at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (!(event->buttons & 1)) return 0;
      platform->pointer_.move(DesktopPointer::Source::Mouse, 0, at);
      break;
    default:
      return 0;
  }
  platform->requestFrame();
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL BrowserPlatform::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto* platform = static_cast<BrowserPlatform*>(self);
  if (!platform->running_) return 1;
  platform->wake();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    const Vec2 at = platform->toSurface(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
    const int64_t finger = touch.identifier;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      platform->pointer_.down(DesktopPointer::Source::Finger, finger, at);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      platform->pointer_.move(DesktopPointer::Source::Finger, finger, at);
    } else {
      platform->pointer_.up(DesktopPointer::Source::Finger, finger, at);
    }
  }
  platform->requestFrame();
  return 1;  // no scrolling, no zoom and no mouse events made up from the touch
}

EM_BOOL BrowserPlatform::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto* platform = static_cast<BrowserPlatform*>(self);
  const std::string key = event->key;
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") {
    if (type == EMSCRIPTEN_EVENT_KEYUP) platform->back();
    return 1;
  }
  if (key == "F11") {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) platform->fullScreen();
    return 1;
  }
  // Digits (the row and the keypad alike), Backspace and Enter: the grown-ups' gate's answer.
  std::optional<Key> gameKey;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') gameKey = keyOfDigit(key[0] - '0');
  if (key == "Backspace") gameKey = Key::Backspace;
  if (key == "Enter") gameKey = Key::Enter;
  if (!gameKey) return 0;
  if (type == EMSCRIPTEN_EVENT_KEYUP) platform->key(*gameKey);
  return 1;
}

EM_BOOL BrowserPlatform::onResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<BrowserPlatform*>(self)->resize();
  return 0;
}

EM_BOOL BrowserPlatform::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  static_cast<BrowserPlatform*>(self)->setBackground(event->hidden != 0);
  return 0;
}

BrowserPlatform* thePlatform = nullptr;

}  // namespace

int runBrowser(Application& application) {
  thePlatform = new BrowserPlatform(application);  // lives as long as the page
  thePlatform->begin();
  emscripten_exit_with_live_runtime();
  return 0;
}

void wakeBrowserLoop() {
  if (thePlatform) thePlatform->wakeUp();
}

}  // namespace engine

// The page's Back button, through boot.js's history entry.
extern "C" EMSCRIPTEN_KEEPALIVE void engineBack() {
  if (engine::thePlatform) engine::thePlatform->back();
}

// The device pixel ratio changed with no resize of the window (boot.js watches it).
extern "C" EMSCRIPTEN_KEEPALIVE void engineCanvasResized() {
  if (engine::thePlatform) engine::thePlatform->resize();
}

extern "C" EMSCRIPTEN_KEEPALIVE void engineFullScreen() {
  if (engine::thePlatform) engine::thePlatform->fullScreen();
}

// The running scene's node tree as the headless player's tree step writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engineTree() {
  static std::string json;
  json = engine::thePlatform ? engine::thePlatform->tree() : "{}";
  return json.c_str();
}
