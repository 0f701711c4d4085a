#pragma once
// A node of the scene tree: where it is, how it is turned and scaled, what it holds.
//
// Parents own their children (they retain them). Children are drawn in z-order, and
// among equal z in the order they were added; later children draw above earlier ones.
// A node "runs" while it is part of the running scene: only then do its timers,
// actions, touch and key listeners work.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

class Action;
class Canvas;

class Node : public Object {
 public:
  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- Placement. Position is where the anchor sits in the parent's coordinates.
  virtual void setPosition(Vec2 position);
  Vec2 position() const { return position_; }
  void setAnchor(Vec2 anchor);  // fractions of the content size; (0, 0) is the lower left
  Vec2 anchor() const { return anchor_; }
  // When set, the anchor is only the pivot of scale and rotation and the position places
  // the lower-left corner. Layers, scenes and menus work this way.
  void setAnchorIsPivotOnly(bool pivotOnly);
  bool anchorIsPivotOnly() const { return pivotOnly_; }
  void setContentSize(Size size);
  Size contentSize() const { return contentSize_; }
  void setScale(float scale);
  void setScaleX(float scale);
  void setScaleY(float scale);
  float scale() const { return scaleX_; }  // the x scale; equal to y for uniform scales
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees);  // clockwise, as on screen
  float rotation() const { return rotation_; }

  // --- Look. Opacity and colour belong to this node only; subclasses may pass them on.
  virtual void setOpacity(uint8_t opacity);
  uint8_t opacity() const { return opacity_; }
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  void setColor(Color3 color);
  Color3 color() const { return color_; }

  // --- Tree.
  void addChild(Node* child, int zOrder = 0);
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const;  // in drawing order
  Node* childWithTag(int tag) const;  // direct children only; null when none
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  static constexpr int kNoTag = -1;
  void setZOrder(int zOrder);
  int zOrder() const { return zOrder_; }
  bool isRunning() const { return running_; }

  // --- Geometry.
  Rect boundingBox() const;  // the content rectangle in the parent's coordinates
  Transform toParent() const;  // local coordinates -> parent's
  Transform toWorld() const;  // local coordinates -> the scene's
  Vec2 convertToWorld(Vec2 local) const;
  Vec2 convertToLocal(Vec2 world) const;

  // --- Actions. The node keeps a running action until it finishes or is stopped.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionsWithTag(int tag);
  void stopAllActions();
  int runningActionCount() const;

  // --- Timers. They fire on the frame clock and end with the node's clean-up.
  void scheduleOnce(std::function<void()> callback, float delaySeconds);
  void scheduleEveryFrame(std::function<void(float dt)> callback);
  void unscheduleAll();
  // Called once per frame before drawing, for nodes that rebuild their picture each frame.
  void setDrawHook(std::function<void()> hook);

  // --- Input. One touch listener and one key listener per node.
  void setTouchListener(const TouchListener& listener);
  void removeTouchListener();
  const TouchListener* touchListener() const;
  void setKeyListener(std::function<void(Key)> onReleased);
  void removeKeyListener();

  // --- Life in the running scene.
  virtual void onEnter();  // the node (and its children) joined the running scene
  virtual void onExit();   // it left it
  virtual void cleanup();  // stop actions, timers and listeners, here and below

  // --- Drawing; the engine calls it for visible nodes in tree order.
  virtual void draw(Canvas& canvas, const Transform& world, float opacity) const;

  // The frame loop steps these; games do not call them.
  void stepTimers(float dt);
  void stepActions(float dt);
  void runDrawHook();
  // Frame-clock seconds until this node has something to do: 0 while an action runs or
  // a timer runs every frame, the next one-shot timer's due time otherwise, and infinity
  // when nothing is scheduled. The frame loop sleeps while the whole tree is idle.
  double secondsUntilBusy() const;
  // The director delivers key releases through these.
  bool hasKeyListener() const { return static_cast<bool>(keyListener_); }
  void deliverKeyReleased(Key key);

 protected:
  // Marks the picture as changed, so the next frame is redrawn.
  void invalidate() const;

 private:
  void sortChildren() const;
  void setRunning(bool running);

  Vec2 position_;
  Vec2 anchor_;
  bool pivotOnly_ = false;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  Color3 color_;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  unsigned arrival_ = 0;  // insertion order among siblings of equal z
  bool running_ = false;
  Node* parent_ = nullptr;  // weak: the parent owns us
  mutable std::vector<Node*> children_;  // retained
  mutable bool childrenSorted_ = true;
  unsigned nextArrival_ = 0;
  struct Timers;
  std::unique_ptr<Timers> timers_;
  std::vector<RefPtr<Action>> actions_;
  std::unique_ptr<TouchListener> touchListener_;
  std::function<void(Key)> keyListener_;
};

}  // namespace engine
