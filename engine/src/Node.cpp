#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "DirectorState.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {

// Timers hold their call-backs behind shared pointers so that a call-back can unschedule
// everything (or destroy its node's timers) while it runs.
struct Node::Timers {
  struct Once {
    std::function<void()> callback;
    double delay = 0;
    double elapsed = 0;  // double: thousands of frames must not drift past a deadline
    // Cleared whenever the timer leaves the list, because a stepTimers under way may still hold it
    // in its copy.
    bool active = true;
  };
  struct EveryFrame {
    std::function<void(float)> callback;
    bool active = true;
  };
  std::vector<std::shared_ptr<Once>> once;
  std::vector<std::shared_ptr<EveryFrame>> everyFrame;
  // While set, it makes secondsUntilBusy return 0. cleanup clears it, unscheduleAll does not.
  std::function<void()> drawHook;
};

namespace {
// A deadline reached within this margin counts as reached, so a timer of 3 s fires on the
// frame whose clock reads 3.0 even when the frame times do not sum up exactly.
constexpr double kTimerSlack = 1e-6;
}  // namespace

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() : timers_(std::make_unique<Timers>()) {}

Node::~Node() {
  for (auto& action : actions_) action->stop();
  actions_.clear();
  for (Node* child : children_) {
    // A child retained elsewhere outlives this node, so its back pointer must be cleared before
    // the reference goes.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
}

bool Node::init() { return true; }

void Node::invalidate() const { Director::shared().invalidate(); }

// --- Placement

void Node::setPosition(Vec2 position) {
  if (position == position_) return;
  position_ = position;
  invalidate();
}

void Node::setAnchor(Vec2 anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  invalidate();
}

void Node::setAnchorIsPivotOnly(bool pivotOnly) {
  if (pivotOnly == pivotOnly_) return;
  pivotOnly_ = pivotOnly;
  invalidate();
}

void Node::setContentSize(Size size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  invalidate();
}

void Node::setScale(float scale) {
  if (scaleX_ == scale && scaleY_ == scale) return;
  scaleX_ = scaleY_ = scale;
  invalidate();
}

void Node::setScaleX(float scale) {
  if (scaleX_ == scale) return;
  scaleX_ = scale;
  invalidate();
}

void Node::setScaleY(float scale) {
  if (scaleY_ == scale) return;
  scaleY_ = scale;
  invalidate();
}

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  invalidate();
}

// --- Look

void Node::setOpacity(uint8_t opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  invalidate();
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  invalidate();
}

void Node::setColor(Color3 color) {
  if (color.r == color_.r && color.g == color_.g && color.b == color_.b) return;
  color_ = color;
  invalidate();
}

// --- Tree

void Node::addChild(Node* child, int zOrder) {
  // A node has one parent: adding it to a second is the caller's mistake, caught in debug
  // builds and ignored in others (remove it from the first parent before).
  assert(!child || !child->parent_);
  if (!child || child == this || child->parent_) return;
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->arrival_ = nextArrival_++;
  children_.push_back(child);
  childrenSorted_ = false;
  // A running node moved under a running parent (a scene taken over by a transition)
  // has not left the running scene, so it does not enter again.
  if (running_ && !child->running_) child->onEnter();
  invalidate();
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // The running scene itself may be detached from a transition without leaving the screen.
  Node* runningScene = Director::shared().runningScene();
  if (child->running_ && child != runningScene) child->onExit();
  // Without cleanup the child keeps its actions, timers and listeners; they stand still while it
  // is not running and go on once it is added to a running parent again.
  if (cleanup) child->cleanup();
  it = std::find(children_.begin(), children_.end(), child);  // onExit may have changed the list
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  // Gives back the reference taken in addChild. It may be the last, so child is not touched after
  // this.
  child->release();
  invalidate();
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // removeChild erases from children_, so the loop needs a copy. A child that an earlier onExit
  // has already removed is looked up by address and not found.
  std::vector<Node*> copy = children_;
  for (Node* child : copy) removeChild(child, cleanup);
}

// Sorts when an addition or a changed z order has cleared childrenSorted_, by z order and then by
// arrival. Children added as A (z 1), B (z 0), C (z 1) come out as B, A, C.
void Node::sortChildren() const {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->arrival_ < r->arrival_;
  });
  childrenSorted_ = true;
}

// Returns the live list, not a copy: adding or removing a child while walking it invalidates the
// caller's iterators.
const std::vector<Node*>& Node::children() const {
  sortChildren();
  return children_;
}

// Looks at direct children in sorted order, so of several with the same tag the one with the
// lowest z order, then the earliest arrival, is found.
Node* Node::childWithTag(int tag) const {
  for (Node* child : children()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  // Only marks the parent's list; the next call of its children() puts it in order.
  if (parent_) parent_->childrenSorted_ = false;
  invalidate();
}

void Node::setRunning(bool running) { running_ = running; }

// --- Geometry

Transform Node::toParent() const {
  const float radians = rotation_ * static_cast<float>(M_PI) / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Clockwise on screen with y up is a negative mathematical angle.
  Transform t;
  // At 90 degrees and scale 1 the cosine is 0 and the sine 1, so the local x axis (a, b) becomes
  // (0, -1) and points down.
  t.a = cosine * scaleX_;
  t.b = -sine * scaleX_;
  t.c = sine * scaleY_;
  t.d = cosine * scaleY_;
  const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
  // position_ places the anchor point, or with pivotOnly_ the lower left corner as it lies before
  // scaling and rotation. For content 100 x 50, anchor (0.5, 0.5) and position (10, 10), the pivot
  // is (50, 25): placed is (60, 35) with the flag and (10, 10) without, which puts an unscaled,
  // unrotated corner at (10, 10) or (-40, -15).
  const Vec2 placed = pivotOnly_ ? position_ + pivot : position_;
  // The translation is what remains after scale and rotation have moved the pivot, so the pivot
  // lands on placed at any angle.
  t.tx = placed.x - (t.a * pivot.x + t.c * pivot.y);
  t.ty = placed.y - (t.b * pivot.x + t.d * pivot.y);
  return t;
}

Transform Node::toWorld() const {
  Transform t = toParent();
  // The node's own transform applies first and the root's last; the other order would give a
  // different place.
  for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->toParent());
  return t;
}

Vec2 Node::convertToWorld(Vec2 local) const { return toWorld().apply(local); }

Vec2 Node::convertToLocal(Vec2 world) const { return toWorld().inverse().apply(world); }

// In the parent's space and for this node's content size alone; children that stick out do not
// count.
Rect Node::boundingBox() const {
  return toParent().boundsOf(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Actions

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  actions_.emplace_back(action);
  // stepActions compares this with the current frame and holds the first step back until a later
  // one.
  action->joinedFrame_ = directorState().frame;
  action->start(this);
  invalidate();
  return action;
}

void Node::stopAction(Action* action) {
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [action](const RefPtr<Action>& a) { return a.get() == action; });
  if (it == actions_.end()) return;
  // The list may own the last reference, so this one keeps the action alive through stop. It
  // leaves the list first, so a stopAction called from within stop finds nothing left to do.
  RefPtr<Action> keep = *it;
  actions_.erase(it);
  keep->stop();
}

void Node::stopActionsWithTag(int tag) {
  std::vector<RefPtr<Action>> stopped;
  // The actions to keep move to the front in their old order. The others leave actions_ before the
  // first stop runs, since a stop may change the list.
  auto it = std::stable_partition(actions_.begin(), actions_.end(),
                                  [tag](const RefPtr<Action>& a) { return a->tag() != tag; });
  stopped.assign(it, actions_.end());
  actions_.erase(it, actions_.end());
  for (auto& action : stopped) action->stop();
}

void Node::stopAllActions() {
  std::vector<RefPtr<Action>> stopped;
  // An action started while these stop lands in the emptied list and is not stopped by this loop.
  std::swap(stopped, actions_);
  for (auto& action : stopped) action->stop();
}

int Node::runningActionCount() const { return static_cast<int>(actions_.size()); }

void Node::stepActions(float dt) {
  if (actions_.empty()) return;
  // A call-back may give up the last other reference to this node, and the loop still needs its
  // members.
  RefPtr<Node> keepAlive(this);
  const unsigned long frame = directorState().frame;
  // Actions started during this step begin in the next frame.
  std::vector<RefPtr<Action>> snapshot = actions_;
  // The snapshot also holds actions stopped since it was taken, so membership in actions_ decides
  // which may still step.
  auto isOurs = [this](const Action* a) {
    return std::any_of(actions_.begin(), actions_.end(),
                       [a](const RefPtr<Action>& held) { return held.get() == a; });
  };
  for (auto& action : snapshot) {
    // A call-back may have taken the node out of the running scene; actions still listed then wait
    // until it runs again.
    if (!running_) return;
    if (!isOurs(action.get())) continue;  // stopped by an earlier call-back this frame
    // Started by a call-back of this frame, on this node or any other: its time begins
    // now, so its first step is the next frame's, wherever the node sits in the tree.
    if (action->joinedFrame_ == frame) continue;
    action->step(dt);
    // A finished action leaves through stopAction too, so stop is called at a natural end as well.
    // The step may already have stopped it, hence the second look.
    if (action->isDone() && isOurs(action.get())) stopAction(action.get());
  }
}

// --- Timers

void Node::scheduleOnce(std::function<void()> callback, float delaySeconds) {
  // Calling an empty std::function throws, so one is refused here and not in the middle of a
  // frame.
  if (!callback) return;
  auto timer = std::make_shared<Timers::Once>();
  timer->callback = std::move(callback);
  timer->delay = delaySeconds;
  timers_->once.push_back(std::move(timer));
}

void Node::scheduleEveryFrame(std::function<void(float dt)> callback) {
  if (!callback) return;
  auto timer = std::make_shared<Timers::EveryFrame>();
  timer->callback = std::move(callback);
  timers_->everyFrame.push_back(std::move(timer));
}

// Clearing the lists is not enough: stepTimers may be walking copies that share these timers, and
// there the flag is what stops them.
void Node::unscheduleAll() {
  for (auto& t : timers_->once) t->active = false;
  for (auto& t : timers_->everyFrame) t->active = false;
  timers_->once.clear();
  timers_->everyFrame.clear();
}

void Node::setDrawHook(std::function<void()> hook) {
  timers_->drawHook = std::move(hook);
  invalidate();
}

void Node::stepTimers(float dt) {
  if (timers_->once.empty() && timers_->everyFrame.empty()) return;
  RefPtr<Node> keepAlive(this);
  auto once = timers_->once;
  for (auto& timer : once) {
    if (!running_) return;
    if (!timer->active) continue;
    timer->elapsed += dt;
    // With delay 3 and elapsed 2.9999995 the sum is 3.0000005, not below 3, so the timer fires in
    // this frame. A delay of 0 fires on the first step.
    if (timer->elapsed + kTimerSlack < timer->delay) continue;
    timer->active = false;
    auto& list = timers_->once;
    // The copy still owns the timer, so its call-back survives this erase and the call below.
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    timer->callback();
  }
  // Copied after the one-shot timers have fired, so an every-frame call-back that one of them
  // schedules on this node is called in this same step.
  auto everyFrame = timers_->everyFrame;
  for (auto& timer : everyFrame) {
    if (!running_) return;
    if (timer->active) timer->callback(dt);
  }
}

// Tells how long this node, without its children, can go unstepped: 0 with an action, a draw hook
// or an every-frame timer, else the shortest remaining delay, else infinity. A 3 s timer that has
// run 1.2 s gives 1.8.
double Node::secondsUntilBusy() const {
  if (!actions_.empty() || timers_->drawHook) return 0;
  for (const auto& timer : timers_->everyFrame)
    if (timer->active) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& timer : timers_->once)
    if (timer->active) soonest = std::min(soonest, std::max(0.0, timer->delay - timer->elapsed));
  return soonest;
}

void Node::runDrawHook() {
  if (!timers_->drawHook) return;
  RefPtr<Node> keepAlive(this);
  auto hook = timers_->drawHook;  // the hook may replace itself
  hook();
}

// --- Input

void Node::setTouchListener(const TouchListener& listener) {
  // Destroys the previous listener, so a pointer got earlier from touchListener() must not be used
  // after this.
  touchListener_ = std::make_unique<TouchListener>(listener);
}

void Node::removeTouchListener() { touchListener_.reset(); }

const TouchListener* Node::touchListener() const { return touchListener_.get(); }

void Node::setKeyListener(std::function<void(Key)> onReleased) { keyListener_ = std::move(onReleased); }

void Node::removeKeyListener() { keyListener_ = nullptr; }

void Node::deliverKeyReleased(Key key) {
  if (!keyListener_ || !running_) return;
  RefPtr<Node> keepAlive(this);
  auto listener = keyListener_;  // the listener may remove itself
  listener(key);
}

// --- Life in the running scene

void Node::onEnter() {
  // Set before the children enter, so a child added by one of their call-backs finds a running
  // parent and enters through addChild.
  setRunning(true);
  std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
  for (auto& child : copy) {
    // An earlier sibling's onEnter may have moved this child away or made it enter already.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  invalidate();
}

void Node::onExit() {
  std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
  for (auto& child : copy) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  // Cleared last, so the node still counts as running while its children leave.
  setRunning(false);
  invalidate();
}

// Drops the actions, timers, hook and listeners here and then in the whole subtree. The children
// stay attached and the running flag stays as it is.
void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  timers_->drawHook = nullptr;
  removeTouchListener();
  removeKeyListener();
  std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
  for (auto& child : copy) child->cleanup();
}

void Node::draw(Canvas&, const Transform&, float) const {}

}  // namespace engine
