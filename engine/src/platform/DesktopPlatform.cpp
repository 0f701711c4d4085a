#include "platform/DesktopPlatform.h"

#include <SDL.h>
#include <langinfo.h>
#include <clocale>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/DesktopPointer.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/LaunchDescription.h"
#include "engine/WebView.h"
#include "engine/MemoryPolicy.h"
#include "engine/ResizeSettler.h"
#include "platform/BrowserShower.h"
#include "platform/GameKeys.h"
#include "platform/RendererChoice.h"
#include "platform/WebKitShower.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "platform/SdlCanvas.h"
#include "platform/TextureNative.h"

namespace engine {

namespace {

constexpr int kMostCatchUpFrames = 5;  // after a stall, skip time rather than fast-forward
constexpr double kSoundEndPollSeconds = 0.1;
constexpr double kLongestRestSeconds = 3600;  // SDL takes the wait in whole milliseconds

class DesktopPlatform {
 public:
  DesktopPlatform(Application& application, const DesktopOptions& options)
      : application_(application), width_(options.width), height_(options.height), options_(options) {}
  ~DesktopPlatform();
  int run();

 private:
  // Connects to the display and settles the window's size.
  bool openDisplay();
  // Makes the window and its renderer.
  bool openWindow();
  void handle(const SDL_Event& event);
  void setBackground(bool background);
  void drawIfNeeded();
  double frameInterval() const;

  Application& application_;
  int width_, height_;  // the logical size: laid out again once a new window size has rested
  ResizeSettler resize_{Size(0, 0)};
  // Seconds on the performance counter, for the resize's rest.
  static double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }
  void relayOutWhenRested();
  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;  // draws on renderer_; goes before it
  DesktopPointer pointer_;
  bool inBackground_ = false;
  bool quit_ = false;
  bool exitAfterFirstFrame_ = false;
  // PREFIX_FRAME_LOG names a file that gets a line per press, release and presented
  // frame with the monotonic time in milliseconds: what the benchmarks time.
  std::FILE* frameLog_ = nullptr;
  void logFrameEvent(const char* what);
  bool presentedOnce_ = false;
  std::string shownTitle_ = launchDescription().title;  // the title the window has now
};

DesktopPlatform::~DesktopPlatform() {
  Director::shared().reset();
  HttpClient::shared().reset();
  AutoreleasePool::drain();
  WebView::setShowerFactory(nullptr);  // it refers to this window
  WebView::setOutsideOpener(nullptr);
  AutoreleasePool::drain();
  TextureCache::shared().removeAll();
  canvas_.reset();
  Audio::abandonChannelAtExit();
  if (frameLog_) std::fclose(frameLog_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // Not SDL_Quit: it would also quit the audio subsystem and wait a tenth of a second for
  // its device-watching thread, which the ending process takes down anyway.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopPlatform::openDisplay() {
  // Without a Wayland session, probing Wayland only adds the library's own complaint to
  // our one line; the drivers that show something remain.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  const char* const noDisplay = "no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                                "--headless runs without one";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    printMessageLine(std::string(noDisplay) + ": " + SDL_GetError());
    return false;
  }
  // SDL falls back to drivers that show nothing: the program would run unseen for ever.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    printMessageLine(noDisplay);
    return false;
  }
  if (options_.fullscreen && !options_.sizeGiven) {
    // Full screen lays the game out for the display itself unless a size was asked for.
    SDL_DisplayMode display;
    if (SDL_GetDesktopDisplayMode(0, &display) == 0 && display.w > 0 && display.h > 0) {
      width_ = display.w;
      height_ = display.h;
    }
  }
  return true;
}

bool DesktopPlatform::openWindow() {
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Full screen, the window keeps the size asked for (or the usual one) for when F11
  // leaves full screen, so it then fits on the display instead of covering it all.
  window_ = SDL_CreateWindow(shownTitle_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, windowFlags);
  if (!window_) {
    printMessageLine(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  const bool withoutGpu = drawsWithoutGpu(window_);
  if (withoutGpu) {
    // Straight into the window's pixels, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    printMessageLine(std::string("cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  // The picture is fitted, aspect kept, into whatever size the window is given later.
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  canvas_ = std::make_unique<SdlCanvas>(renderer_);
  SDL_RendererInfo info;
  canvas_->keepScaledCopies(SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
  return true;
}

double DesktopPlatform::frameInterval() const {
  double interval = Director::shared().frameInterval();
  return interval > 0 ? interval : 1.0 / 60.0;
}

void DesktopPlatform::setBackground(bool background) {
  if (background == inBackground_) return;
  inBackground_ = background;
  if (background) {
    pointer_.cancel();
    application_.didEnterBackground();
  } else {
    application_.willEnterForeground();
  }
}

void DesktopPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setBackground(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setBackground(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          int w = 0, h = 0;
          if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
            resize_.sizeChanged(Size(static_cast<float>(w), static_cast<float>(h)), secondsNow());
          }
          break;
        }
        default:
          break;
      }
      Director::shared().invalidate();  // exposed, resized: the window needs its picture again
      break;
    case SDL_KEYUP:
      if (const std::optional<Key> key = gameKey(event.key.keysym.sym)) Director::shared().dispatchKeyReleased(*key);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (full) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
      break;
    // With mouse-to-touch emulation one press arrives twice; the copies are marked.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          logFrameEvent("press");
          pointer_.down(DesktopPointer::Source::Mouse, 0, at);
        } else {
          logFrameEvent("release");
          pointer_.up(DesktopPointer::Source::Mouse, 0, at);
        }
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
        pointer_.move(DesktopPointer::Source::Mouse, 0,
                      Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL's renderer has already mapped the normalised point into the letterboxed
      // picture, so it is a fraction of the logical size here.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        const Vec2 at(event.tfinger.x * static_cast<float>(width_), event.tfinger.y * static_cast<float>(height_));
        const int64_t finger = static_cast<int64_t>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
          pointer_.down(DesktopPointer::Source::Finger, finger, at);
        } else if (event.type == SDL_FINGERMOTION) {
          pointer_.move(DesktopPointer::Source::Finger, finger, at);
        } else {
          pointer_.up(DesktopPointer::Source::Finger, finger, at);
        }
      }
      break;
    default:
      break;
  }
}

void DesktopPlatform::relayOutWhenRested() {
  const std::optional<Size> size = resize_.settled(secondsNow());
  if (!size) return;
  width_ = static_cast<int>(size->width);
  height_ = static_cast<int>(size->height);
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  pointer_.cancel();  // a finger held through the resize points at the old layout
  relayOutForScreen(application_, *size);
}

void DesktopPlatform::logFrameEvent(const char* what) {
  if (!frameLog_) return;
  std::fprintf(frameLog_, "%s %.3f\n", what,
               1000.0 * static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()));
  std::fflush(frameLog_);
}

void DesktopPlatform::drawIfNeeded() {
  Director& director = Director::shared();
  const std::string& title = director.windowTitle().empty() ? launchDescription().title : director.windowTitle();
  if (title != shownTitle_) {
    shownTitle_ = title;
    SDL_SetWindowTitle(window_, shownTitle_.c_str());
  }
  if (!director.needsRedraw() && presentedOnce_) return;
  canvas_->drawScene();
  SDL_RenderPresent(renderer_);
  logFrameEvent("present");
  director.markRedrawn();
  presentedOnce_ = true;
  if (exitAfterFirstFrame_) quit_ = true;
}

int DesktopPlatform::run() {
  if (!openDisplay()) return 1;
  exitAfterFirstFrame_ = launchEnvironmentValue("EXIT_AFTER_FIRST_FRAME") == "1";
  if (const std::string logPath = launchEnvironmentValue("FRAME_LOG"); !logPath.empty()) {
    frameLog_ = std::fopen(logPath.c_str(), "w");
  }
  Director& director = Director::shared();
  director.setScreenSize(Size(static_cast<float>(width_), static_cast<float>(height_)));
  Audio::useDeviceChannelOpenedInBackground();
  Clock::useRealTime();
  // A page sits in its panel where WebKitGTK and X11 allow it, else opens in the browser.
  WebView::setShowerFactory([this]() -> std::unique_ptr<WebView::Shower> {
    if (auto inWindow = makeWebKitShower(window_, renderer_)) return inWindow;
    return makeBrowserShower();
  });
  // Addresses a page may not show in its panel go to the user's browser.
  WebView::setOutsideOpener([browser = std::shared_ptr<WebView::Shower>(makeBrowserShower())](const std::string& url) {
    browser->show(url);
  });
  Texture::Native::setPixelsKeptAfterUpload(false);
  // Making the window and its renderer takes about a tenth of a second (most of it the GL
  // driver loading), and the game's start-up needs neither: they go side by side. Nothing
  // else touches the game until the start-up thread is joined.
  bool launched = false;
  std::thread launching([this, &launched] {
    launched = application_.didFinishLaunching();
    SDL_TLSCleanup();  // SDL keeps an error text per thread; this thread ends here
  });
  const bool windowOpen = openWindow();
  launching.join();
  if (!windowOpen) return 1;
  if (!launched) {
    const std::string why = application_.launchFailure();
    printMessageLine(why.empty() ? "the application did not launch" : why);
    return 1;
  }

  resize_ = ResizeSettler(Size(static_cast<float>(width_), static_cast<float>(height_)));
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = 0;  // real time not yet stepped
  while (!quit_ && !director.hasEnded()) {
    double interval = frameInterval();
    const bool stopped = director.isFrameLoopStopped();
    // At rest (nothing moves, nothing to redraw) the loop sleeps until the next input or
    // due timer instead of waking every frame; while a sound plays it looks in now and
    // then, since something may wait for the sound's end.
    const double idleFor = stopped || director.needsRedraw() ? 0 : director.secondsUntilBusy();
    const bool resting = idleFor > interval;
    int waitMs;
    if (stopped) {
      waitMs = -1;  // in the background nothing advances: only an event can change that
    } else if (resting) {
      double sleep = Audio::channel().isPlaying() ? std::min(idleFor, kSoundEndPollSeconds) : idleFor;
      waitMs = std::isinf(sleep) ? -1 : static_cast<int>(std::ceil(std::min(sleep, kLongestRestSeconds) * 1000.0));
    } else {
      waitMs = std::max(0, static_cast<int>(std::ceil((interval - owed) * 1000.0)));
    }
    // A resize waiting to rest wakes the loop when it has.
    if (const double untilRested = resize_.secondsUntilSettled(secondsNow()); untilRested >= 0) {
      const int restMs = static_cast<int>(std::ceil(untilRested * 1000.0));
      waitMs = waitMs < 0 ? restMs : std::min(waitMs, restMs);
    }
    SDL_Event event;
    const bool gotEvent = waitMs < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, waitMs) != 0;
    Uint64 now = SDL_GetPerformanceCounter();
    owed += static_cast<double>(now - last) / ticksPerSecond;
    last = now;
    if (resting && !stopped) {
      // Nothing moved while asleep, so the whole rest is one step of the clock, taken
      // before the input that woke us starts anything.
      director.advance(owed);
      owed = 0;
    }
    if (gotEvent) {
      handle(event);
      while (SDL_PollEvent(&event)) handle(event);
    }
    relayOutWhenRested();
    if (director.isFrameLoopStopped()) {
      owed = 0;  // nothing advances in the background, and nothing is caught up afterwards
      // A covered, exposed or moved window still needs its (unchanging) picture.
      drawIfNeeded();
      continue;
    }
    owed = std::min(owed, interval * kMostCatchUpFrames);
    while (owed >= interval && !director.hasEnded()) {
      director.advance(interval);
      owed -= interval;
    }
    if (!director.hasEnded()) drawIfNeeded();
    pumpWebKit();
  }
  return 0;
}

}  // namespace

int runDesktop(Application& application, const DesktopOptions& options) {
  // Xlib converts the window's legacy title (WM_NAME) through the locale's character
  // type; without it a Russian title arrives as mojibake. Only the character type:
  // numbers in the logs and files keep their dot.
  // A locale that is not installed, or C, falls back to C.UTF-8, which always is.
  const char* ctype = std::setlocale(LC_CTYPE, "");
  if (!ctype || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  useSteadyAllocator();
  DesktopPlatform platform(application, options);
  return platform.run();
}

}  // namespace engine
