/*
 * Declares the actions that move, scale, turn and fade a node, together with those that wait, call
 * back, chain, repeat or reshape other actions. Timed ones note the node's state in start() and
 * receive progress from 0 to 1 in update(). Combining ones hold counted references to the actions
 * inside them, which keeps autoreleased actions alive until their turn. Kinds without their own
 * reverse() inherit the base one, which gives null.
 */
#pragma once
// The timed actions the game uses. Each has a create() factory returning an
// autoreleased action, or null when its arguments cannot make one.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

// Heads for a fixed place. It has no reverse(), because the way back depends on where the node
// stood at the start.
class MoveTo : public TimedAction {
 public:
  static MoveTo* create(float seconds, Vec2 to);
  bool init(float seconds, Vec2 to);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
 private:
  // from_ belongs to start(), not to create(): the node may have moved in between.
  Vec2 from_, to_;
};

// Relative: moves by the change of its own offset each step, so relative moves that
// overlap on one node add up.
class MoveBy : public TimedAction {
 public:
  static MoveBy* create(float seconds, Vec2 delta);
  bool init(float seconds, Vec2 delta);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
  Action* reverse() const override;
 private:
  // applied_ is the part of delta_ already given to the node. With a delta of (100, 0), going from
  // progress 0.4 to 0.5 adds (10, 0), whatever else moved the node meanwhile.
  Vec2 delta_, applied_;
};

class ScaleTo : public TimedAction {
 public:
  static ScaleTo* create(float seconds, float scale);
  static ScaleTo* create(float seconds, float scaleX, float scaleY);
  bool init(float seconds, float scaleX, float scaleY);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
 protected:
  // Open to ScaleBy, whose end scale is known only once it starts: a factor of 2 on a node at 0.7
  // ends at 1.4.
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Relative: multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float seconds, float factor);
  static ScaleBy* create(float seconds, float factorX, float factorY);
  void start(Node* target) override;
  Action* clone() const override;
  Action* reverse() const override;
 private:
  // Kept beside the inherited end scale because a copy or an opposite must be made from the
  // factor, not from the result on one node.
  float factorX_ = 1, factorY_ = 1;
  friend class ScaleTo;
};

// Turns to an absolute angle, so running it again with the same angle adds no further turn.
class RotateTo : public TimedAction {
 public:
  static RotateTo* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
 private:
  float from_ = 0, to_ = 0;
};

class RotateBy : public TimedAction {
 public:
  static RotateBy* create(float seconds, float degrees);
  bool init(float seconds, float degrees);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
  Action* reverse() const override;
 private:
  // Holds the start angle where MoveBy holds the part already applied, so do not count on
  // overlapping turns adding up as overlapping moves do.
  float degrees_ = 0, from_ = 0;
};

class FadeTo : public TimedAction {
 public:
  static FadeTo* create(float seconds, uint8_t opacity);
  bool init(float seconds, uint8_t opacity);
  void start(Node* target) override;
  void update(float progress) override;
  Action* clone() const override;
 private:
  // Opacity runs from 0, invisible, to 255, opaque.
  uint8_t from_ = 255, to_ = 255;
};

// The end opacity is fixed by the type, so unlike a plain FadeTo this one can offer an opposite.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float seconds);
  Action* clone() const override;
  Action* reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float seconds);
  Action* clone() const override;
  Action* reverse() const override;
};

class Delay : public TimedAction {
 public:
  static Delay* create(float seconds);
  // Empty because the inherited time keeping does the waiting. The class has its own reverse(), so
  // a pause need not yield the base's null.
  void update(float) override {}
  Action* clone() const override;
  Action* reverse() const override;
};

// Runs a call-back once, taking no time.
class CallBack : public Action {
 public:
  static CallBack* create(std::function<void()> callback);
  bool init(std::function<void()> callback);
  void start(Node* target) override;
  float step(float dt) override;
  bool isDone() const override { return done_; }
  Action* clone() const override;
  float duration() const override { return 0; }
 private:
  // Whatever the function captures, such as a raw this, must still exist when the action runs.
  std::function<void()> callback_;
  bool done_ = false;
};

// Runs its actions one after another; leftover time of one flows into the next.
class Sequence : public Action {
 public:
  static Sequence* create(const std::vector<Action*>& actions);
  bool init(const std::vector<Action*>& actions);
  void start(Node* target) override;
  // Passing on unused time keeps chains exact: with actions of 0.25 and 0.5 seconds, a first step
  // of 0.3 finishes the one and puts the second 0.05 in.
  float step(float dt) override;
  bool isDone() const override;
  void stop() override;
  Action* clone() const override;
  Action* reverse() const override;
  float duration() const override;
 private:
  std::vector<RefPtr<Action>> actions_;
  size_t current_ = 0;
};

class Repeat : public Action {
 public:
  static Repeat* create(Action* action, int times);
  bool init(Action* action, int times);
  void start(Node* target) override;
  float step(float dt) override;
  bool isDone() const override;
  void stop() override;
  Action* clone() const override;
  Action* reverse() const override;
  float duration() const override;
 private:
  RefPtr<Action> action_;
  // done_ counts finished rounds here, while in CallBack the same name is a flag.
  int times_ = 0, done_ = 0;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(Action* action);
  bool init(Action* action);
  void start(Node* target) override;
  float step(float dt) override;
  // Since it does not finish by itself, an action placed after it in a Sequence gets no turn. It
  // has to be stopped from outside.
  bool isDone() const override { return false; }
  void stop() override;
  Action* clone() const override;
  float duration() const override { return -1; }
 private:
  RefPtr<Action> action_;
};

// Reshapes the progress of a timed action.
class EaseAction : public TimedAction {
 public:
  // Takes a TimedAction and not just any Action, because easing feeds update(), which a Sequence
  // or Repeat does not have.
  bool init(TimedAction* inner);
  void start(Node* target) override;
  void stop() override;
  void update(float progress) override;
  // The result may leave the range 0 to 1, as the elastic kind does, so an inner update() has to
  // cope with such values.
  virtual float ease(float progress) const = 0;
 protected:
  RefPtr<TimedAction> inner_;
};

// Starts slowly and speeds up: 2^(10 (t - 1)).
class EaseExponentialIn : public EaseAction {
 public:
  static EaseExponentialIn* create(TimedAction* inner);
  // By the formula, progress 0.5 becomes about 0.03 and 0.9 becomes 0.5, so half of the change
  // falls in the last tenth of the time.
  float ease(float t) const override;
  Action* clone() const override;
  Action* reverse() const override;
};

// Overshoots like a spring at both ends; period is the spring's period (0.3 is usual).
class EaseElasticInOut : public EaseAction {
 public:
  static EaseElasticInOut* create(TimedAction* inner, float period = 0.3f);
  // Hides the one-argument init() of EaseAction, so the period has to be given along with the
  // inner action.
  bool init(TimedAction* inner, float period);
  float ease(float t) const override;
  Action* clone() const override;
  Action* reverse() const override;
 private:
  float period_ = 0.3f;
};

}  // namespace engine
