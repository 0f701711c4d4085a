#pragma once
// The base of every full-screen screen: a white background over the visible area, the
// visible size, the Back key, and the one way of changing to another screen.

#include "core/SceneTransitionDirection.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

class AbstractGameLayer : public engine::Layer {
 public:
  // What the Back key (and the in-game menu's home button) does on this screen.
  virtual void backKeyPressed() = 0;
  // Builds the screen's content; called once from init.
  virtual void doInit() = 0;

  bool init() override;
  // On the game host and the learning sections: counts play time and visits, and rests
  // at once when today's time is up.
  void onEnter() override;
  void onExit() override;

  // The screen table's tag this screen was made for; 0 for one made otherwise.
  int screenTag() const { return madeForTag; }
  void setScreenTag(int screenTableTag) { madeForTag = screenTableTag; }

  // Replaces the running scene with scene (which already holds the new screen),
  // sliding it in over 0.2 s. A direction outside the two values changes nothing. A
  // screen leaves once: after the first scene it opened, later calls do nothing, so Back
  // and home in one frame cannot leave (and tear the screen down) twice.
  void openScene(engine::Scene* scene, SceneTransitionDirection direction);
  // Opens a fresh screen of the screen table by its tag; nothing when none is registered.
  void openScreen(int tag, SceneTransitionDirection direction);
  // Back to a fresh home screen, entering from the left.
  void goHome();
  // True once this screen has opened another one; from then on its actions, timers and
  // listeners have ended.
  bool isLeaving() const { return leaving; }
  // Stops the sound that plays, whichever screen started it.
  static void stopAllSounds();

  // A fresh screen of the same kind, laid out for the visible size now (a resized
  // window); null when this screen cannot be made again. Screens of the screen table are
  // made again by their tag; others say how.
  virtual AbstractGameLayer* createAgain() const;

 protected:
  // The uniform scale that makes picture cover the whole visible area (1 for an empty one).
  float scaleToCover(const engine::Node* picture) const;

  engine::Size visibleSize;  // the visible size when the screen was made

 private:
  void onKeyReleased(engine::Key key);

  bool leaving = false;
  int madeForTag = 0;
  bool countsPlay = false;
};
