#include "engine/Director.h"

#include <algorithm>
#include <limits>

#include "DirectorState.h"
#include "engine/HttpClient.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

DirectorState& directorState() {
  static DirectorState state;
  return state;
}

namespace {
DirectorState& S() { return directorState(); }
}  // namespace

// With visibleOnly, a hidden node takes its whole subtree with it. The children must already be
// sorted by z, because the first loop stops at the first one that is not negative: for z of -2,
// -1, 0 and 3 the parent comes third.
void collectNodes(Node* root, std::vector<RefPtr<Node>>& out, bool visibleOnly) {
  if (!root || (visibleOnly && !root->isVisible())) return;
  // Children with negative z are drawn before their parent, the rest after it.
  const auto& children = root->children();
  size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) collectNodes(children[i], out, visibleOnly);
  out.emplace_back(root);
  for (; i < children.size(); ++i) collectNodes(children[i], out, visibleOnly);
}

bool sceneIsSliding() { return dynamic_cast<SlideInTransition*>(S().running) != nullptr; }

Director& Director::shared() {
  static Director director;
  return director;
}

// --- Screen

Size Director::visibleSize() const {
  if (!S().hasDesign) return S().screen;
  if (S().screen.height <= 0) return S().design;
  // The design height is kept and the width follows the screen: a design height of 720 on 2400 by
  // 1080 pixels gives a width of 1600.
  const float width = S().screen.width * S().design.height / S().screen.height;
  return {std::max(width, S().narrowestAspect * S().design.height), S().design.height};
}

Size Director::screenSize() const { return S().screen; }

void Director::setDesignResolution(Size design, ResolutionPolicy) {
  if (design.width <= 0 || design.height <= 0) return;
  S().hasDesign = true;
  S().design = design;
  invalidate();
}

void Director::setWindowTitle(const std::string& title) { S().windowTitle = title; }

const std::string& Director::windowTitle() const { return S().windowTitle; }

void Director::setNarrowestAspectRatio(float widthOverHeight) {
  S().narrowestAspect = widthOverHeight > 0 ? widthOverHeight : 0;
  invalidate();
}

float Director::designToPixels() const {
  if (!S().hasDesign || S().screen.height <= 0) return 1.0f;
  const Size visible = visibleSize();
  // The two ratios agree, but for rounding, until the narrowest aspect has widened the visible
  // size; then the width ratio is the smaller and makes everything fit.
  return std::min(S().screen.height / visible.height, S().screen.width / visible.width);
}

// Centres the picture in what the scale leaves over. A 1000 by 1000 screen with a design height of
// 720 and a narrowest aspect of 1.5 shows 1080 by 720 units at about 0.926, leaving bands of about
// 167 pixels above and below.
Vec2 Director::viewportOrigin() const {
  const Size visible = visibleSize();
  const float scale = designToPixels();
  return {0.5f * (S().screen.width - visible.width * scale), 0.5f * (S().screen.height - visible.height * scale)};
}

// Also forgets the design resolution and the narrowest aspect, so both have to be set again after
// a change of size.
void Director::setScreenSize(Size pixels) {
  S().screen = pixels;
  S().hasDesign = false;
  S().narrowestAspect = 0;
  invalidate();
}

void Director::resizeScreen(Size pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  S().screen = pixels;
  invalidate();
}

Vec2 Director::screenToWorld(Vec2 pixelsFromTopLeft) const {
  const float scale = designToPixels();
  const Vec2 origin = viewportOrigin();
  // Pixels count down from the top and world units up from the bottom, so y is flipped before the
  // origin is taken off.
  return {(pixelsFromTopLeft.x - origin.x) / scale, (S().screen.height - pixelsFromTopLeft.y - origin.y) / scale};
}

// --- Scenes

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (S().running) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  if (!scene->isRunning()) scene->onEnter();
  S().running = scene;
  invalidate();
}

// With a scene already running this only files a request; the swap waits for the end of advance,
// when no node is being stepped.
void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!S().running) {
    runWithScene(scene);
    return;
  }
  // Retained before the older request is released, so that asking twice for the same scene cannot
  // free it in between.
  scene->retain();
  if (S().pending) S().pending->release();  // the last request of a frame wins
  S().pending = scene;
}

Scene* Director::runningScene() const { return S().running; }

namespace {
// True when a new scene came in.
bool swapInPendingScene() {
  Scene* next = S().pending;
  if (!next) return false;
  // Cleared before onEnter runs, so that a scene requested from there is kept for the next frame
  // instead of being lost.
  S().pending = nullptr;
  Scene* old = S().running;
  // Enter while the old scene still runs, so that a transition can take it over.
  if (!next->isRunning()) next->onEnter();
  S().running = next;
  if (old && old != next) {
    if (!old->parent()) {  // not taken over by a transition
      old->onExit();
      old->cleanup();
    }
    old->release();
  } else if (old == next) {
    old->release();  // the extra reference of the request
  }
  // Lets go of the nodes that claimed the finger, which would otherwise be kept alive after their
  // scene has gone.
  S().claimers.clear();
  S().touchDown = false;
  Director::shared().invalidate();
  return true;
}
}  // namespace

// --- The frame loop

void Director::setFrameInterval(double seconds) {
  if (seconds > 0) S().frameInterval = seconds;
}

double Director::frameInterval() const { return S().frameInterval; }

void Director::setStatisticsShown(bool shown) {
  S().statistics = shown;
  invalidate();
}

bool Director::statisticsShown() const { return S().statistics; }

void Director::stopFrameLoop() { S().stopped = true; }

void Director::startFrameLoop() {
  S().stopped = false;
  invalidate();
}

bool Director::isFrameLoopStopped() const { return S().stopped; }

void Director::end() { S().ended = true; }

bool Director::hasEnded() const { return S().ended; }

double Director::elapsedSeconds() const { return S().elapsed; }

void Director::advance(double dt) {
  if (S().stopped) return;
  if (dt < 0) dt = 0;
  S().elapsed += dt;
  ++S().frame;
  const float step = static_cast<float>(dt);
  HttpClient::shared().deliverFinished();  // downloads that finished call back first
  {
    // The snapshot keeps every node alive for the frame; what joins during the frame
    // starts in the next one, and what leaves stops being stepped at once.
    std::vector<RefPtr<Node>> nodes;
    collectNodes(S().running, nodes, false);
    for (auto& node : nodes) {
      if (node->isRunning()) node->stepTimers(step);
    }
    for (auto& node : nodes) {
      if (node->isRunning()) node->stepActions(step);
    }
    for (auto& node : nodes) {
      if (node->isRunning()) node->runDrawHook();
    }
  }
  const bool swapped = swapInPendingScene();
  AutoreleasePool::drain();
  // The pictures of a screen or a game that has gone are freed with it; what the next one
  // already holds stays, and a later screen that asks for a dropped one reads it again.
  if (swapped || S().aLayerLeft) {
    S().aLayerLeft = false;
    TextureCache::shared().removeUnused();
  }
}

void Director::layerLeftTheRunningScene() { S().aLayerLeft = true; }

double Director::secondsUntilBusy() const {
  // A waiting scene counts as work to do now, since only advance brings it in.
  if (S().pending) return 0;
  if (!S().running) return std::numeric_limits<double>::infinity();
  std::vector<RefPtr<Node>> nodes;
  collectNodes(S().running, nodes, false);
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& node : nodes) {
    if (!node->isRunning()) continue;
    soonest = std::min(soonest, node->secondsUntilBusy());
    if (soonest <= 0) return 0;
  }
  return soonest;
}

bool Director::needsRedraw() const { return S().dirty; }

void Director::markRedrawn() { S().dirty = false; }

void Director::invalidate() { S().dirty = true; }

void Director::reset() {
  S().claimers.clear();
  S().touchDown = false;
  if (S().pending) {
    Scene* pending = S().pending;
    S().pending = nullptr;
    pending->release();
  }
  if (Scene* running = S().running) {
    // Cleared before onExit, so that code called from there finds no running scene.
    S().running = nullptr;
    running->onExit();
    running->cleanup();
    running->release();
  }
  AutoreleasePool::drain();
  // Comes last: overwriting the state would drop the plain scene pointers without releasing them.
  S() = DirectorState{};
}

}  // namespace engine
