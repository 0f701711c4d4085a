/*
 * Runs an application without a window, in fixed frames, and records what it would show and play.
 * The constructor puts the process into a simulated setting, launch starts the application, and
 * then steps and input go straight to the shared Director. Because that state belongs to the whole
 * process, two runners must not overlap: the destructor of one resets what the other is using.
 */
#include "engine/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "ScriptRunner.h"
#include "TreeDump.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/HttpClient.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/ProcessState.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/WebView.h"
#include "platform/Shot.h"

namespace engine {

namespace {

constexpr int kTouchId = 0;  // one finger

// Rounds up: were a frame 1/60 s, 0.05 s would be 3 frames and 0.051 s would be 4. Zero or less
// gives no frames to run.
long framesFor(double seconds) {
  // A hair under a whole frame still counts as that frame: times come from decimal text.
  return static_cast<long>(std::ceil(seconds / HeadlessRunner::kFrame - 1e-6));
}

}  // namespace

HeadlessRunner::HeadlessRunner() : HeadlessRunner(Options()) {}

HeadlessRunner::HeadlessRunner(Options options) : options_(options) {
  // The reset goes first, so that the settings below land on a fresh state. setScreenSize also
  // drops any design resolution, which leaves the application to set its own during launch.
  resetProcessState();
  Director::shared().setScreenSize(Size(static_cast<float>(options_.width), static_cast<float>(options_.height)));
  Audio::useRecordingChannel();
  Clock::useSimulatedTime(options_.epochSeconds);
  WebView::setShowerFactory(nullptr);  // pages are recorded, never shown
}

HeadlessRunner::~HeadlessRunner() {
  resetProcessState();
  Clock::useRealTime();
}

// Counting restarts at zero, so now() and advanceTo measure from the launch. The application is
// only pointed to, and resize uses it later, so it must outlive that use.
bool HeadlessRunner::launch(Application& application) {
  launched_ = true;
  application_ = &application;
  frames_ = 0;
  return application.didFinishLaunching();
}

bool HeadlessRunner::resize(int width, int height) {
  if (width <= 0 || height <= 0 || !application_) return false;
  options_.width = width;
  options_.height = height;
  relayOutForScreen(*application_, Size(static_cast<float>(width), static_cast<float>(height)));
  return true;
}

void HeadlessRunner::step() {
  // Counted before the stop test: otherwise advanceTo would loop forever while the frame loop is
  // stopped.
  ++frames_;
  Director& director = Director::shared();
  // In the background time passes, but nothing on screen moves.
  if (director.isFrameLoopStopped()) return;
  director.advance(kFrame);
}

void HeadlessRunner::advance(double seconds) {
  for (long n = framesFor(seconds); n > 0; --n) step();
}

// The time is measured from launch, not from now; one that has already passed runs nothing.
void HeadlessRunner::advanceTo(double seconds) {
  long target = framesFor(seconds);
  while (frames_ < target) step();
}

double HeadlessRunner::now() const { return static_cast<double>(frames_) * kFrame; }

// Fractions of the visible area, with y growing upwards: (0.5, 0.25) in an area of 1280 x 720 is
// (640, 180).
Vec2 HeadlessRunner::toWorld(float fx, float fy) const {
  Size visible = Director::shared().visibleSize();
  return Vec2(fx * visible.width, fy * visible.height);
}

void HeadlessRunner::tap(float fx, float fy) { tapAt(toWorld(fx, fy)); }

void HeadlessRunner::drag(float fx1, float fy1, float fx2, float fy2, double seconds) {
  Vec2 from = toWorld(fx1, fy1);
  Vec2 to = toWorld(fx2, fy2);
  // One move a frame, the last one on the target, released in the frame it arrives.
  touchDownAt(from);
  // At least one frame, so that a drag of zero seconds still moves to its target.
  long frames = std::max(1L, framesFor(seconds));
  for (long i = 1; i <= frames; ++i) {
    step();
    // With four frames the moves land at 1/4, 1/2, 3/4 and the target itself.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    touchMoveAt(from + (to - from) * t);
  }
  touchUpAt(to);
  step();
}

void HeadlessRunner::touchDown(float fx, float fy) { touchDownAt(toWorld(fx, fy)); }
void HeadlessRunner::touchMove(float fx, float fy) { touchMoveAt(toWorld(fx, fy)); }
void HeadlessRunner::touchUp(float fx, float fy) { touchUpAt(toWorld(fx, fy)); }

// Press and release fall between the same two frames; the step afterwards lets the application act
// on them.
void HeadlessRunner::tapAt(Vec2 world) {
  touchDownAt(world);
  touchUpAt(world);
  step();
}

void HeadlessRunner::touchDownAt(Vec2 world) { Director::shared().dispatchTouchBegan(kTouchId, world); }
void HeadlessRunner::touchMoveAt(Vec2 world) { Director::shared().dispatchTouchMoved(kTouchId, world); }
void HeadlessRunner::touchUpAt(Vec2 world) { Director::shared().dispatchTouchEnded(kTouchId, world); }

void HeadlessRunner::pressBack() { pressKey(Key::Back); }
void HeadlessRunner::pressKey(Key key) { Director::shared().dispatchKeyReleased(key); }

// No frame is stepped here; in the frame loop, Director::advance hands out finished downloads.
bool HeadlessRunner::waitForDownloads(double maxSeconds) { return HttpClient::shared().waitUntilIdle(maxSeconds); }

bool HeadlessRunner::ended() const { return Director::shared().hasEnded(); }

bool HeadlessRunner::saveShot(const std::string& pngPath) { return saveSceneShot(pngPath); }

std::string HeadlessRunner::treeJson() const {
  Director& director = Director::shared();
  return treeToJson(director.runningScene(), director.visibleSize());
}

// A file that could not be opened also leaves the stream failed, so it too returns false.
bool HeadlessRunner::saveTree(const std::string& jsonPath) const {
  std::ofstream out(jsonPath, std::ios::binary | std::ios::trunc);
  out << treeJson();
  out.close();  // a write that fails in the buffer (a full disk) shows only here
  return !out.fail();
}

const std::vector<SoundEvent>& HeadlessRunner::sounds() const { return Audio::recordedEvents(); }

bool HeadlessRunner::runScript(const std::string& scriptText, const std::string& soundLogPath, std::string& error) {
  std::vector<ScriptStep> steps;
  // The whole script is parsed before its first step runs, so a parse error leaves the application
  // untouched.
  if (!parseScript(scriptText, steps, error)) return false;
  return runScriptSteps(*this, steps, soundLogPath, error);
}

}  // namespace engine
