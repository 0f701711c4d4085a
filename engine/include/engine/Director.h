#pragma once
// Runs one scene at a time and owns the frame: the order of everything that happens
// in one step of the clock is written in advance().

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

class Node;
class Scene;

// How the design resolution meets the screen. Fixed height: the design height stays as
// asked and the design width follows the screen's aspect ratio.
enum class ResolutionPolicy { FixedHeight };

class Director {
 public:
  static Director& shared();

  // --- Screen. Before a design resolution is set the visible size is the screen in pixels.
  Size visibleSize() const;
  Size screenSize() const;  // device pixels of the drawing surface
  void setDesignResolution(Size design, ResolutionPolicy policy);
  // A screen narrower than this width-to-height ratio shows the design at this ratio
  // whole, fitted to the screen's width, with bars above and below (letterboxed) instead
  // of cutting it. 0 (the default) never letterboxes. Reset with the design size.
  void setNarrowestAspectRatio(float widthOverHeight);
  float designToPixels() const;  // device pixels per design unit
  // Where the visible area's lower-left corner lies on the screen, in device pixels from
  // the screen's lower-left corner: zero unless letterboxed.
  Vec2 viewportOrigin() const;

  // --- Scenes.
  void runWithScene(Scene* scene);  // the first scene
  // Replaces the running scene at the end of the current frame. The old scene is released.
  void replaceScene(Scene* scene);
  Scene* runningScene() const;

  // --- The frame loop.
  void setFrameInterval(double seconds);
  double frameInterval() const;
  void setStatisticsShown(bool shown);
  bool statisticsShown() const;
  void stopFrameLoop();   // no frames are drawn and nothing advances
  void startFrameLoop();
  bool isFrameLoopStopped() const;
  void end();  // asks the platform to close the application
  bool hasEnded() const;
  double elapsedSeconds() const;  // frame clock since launch
  // The title of the window the platform shows (UTF-8); the desktop follows changes.
  void setWindowTitle(const std::string& title);
  const std::string& windowTitle() const;

  // Platform side: one step of the clock. Input for the frame is delivered before it.
  void advance(double dt);
  // The cache rule: at the end of a frame in which a scene was swapped in or a layer (a
  // screen, a game, a slide) left the running scene, the pictures no node uses any more
  // are dropped. Layers say so as they leave.
  void layerLeftTheRunningScene();
  void dispatchTouchBegan(int id, Vec2 world);
  void dispatchTouchMoved(int id, Vec2 world);
  void dispatchTouchEnded(int id, Vec2 world);
  void dispatchTouchCancelled(int id, Vec2 world);
  void dispatchKeyReleased(Key key);
  Vec2 screenToWorld(Vec2 pixelsFromTopLeft) const;
  // Frame-clock seconds until anything in the running scene moves or a timer is due
  // (0 while something moves or a new scene waits; infinity when nothing is scheduled).
  double secondsUntilBusy() const;
  // True when something changed since the last drawn frame.
  bool needsRedraw() const;
  void markRedrawn();
  void invalidate();
  void setScreenSize(Size pixels);  // the surface the platform made; resets the design size
  // The surface took a new size (a resized window): the design height, its policy and
  // the narrowest ratio stay, so the visible width follows the new shape.
  void resizeScreen(Size pixels);
  // Drops every scene and returns to the state before launch (between tests, at exit).
  void reset();
};

}  // namespace engine
