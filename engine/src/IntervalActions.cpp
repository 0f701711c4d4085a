// Moves, scales, turns, fades and waits.
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Returns the goal itself at the end, because from + (to - from) can miss it by a rounding error.
// Progress below 0 is not clamped and runs past the start.
float mix(float from, float to, float progress) { return progress >= 1.0f ? to : from + (to - from) * progress; }
}  // namespace

MoveTo* MoveTo::create(float seconds, Vec2 to) { return makeAutoreleased<MoveTo>(seconds, to); }

bool MoveTo::init(float seconds, Vec2 to) {
  to_ = to;
  return TimedAction::init(seconds);
}

// The starting point is read here and not at creation, so the node may move between the two.
void MoveTo::start(Node* target) {
  TimedAction::start(target);
  from_ = target->position();
}

void MoveTo::update(float progress) {
  if (target_) target_->setPosition({mix(from_.x, to_.x, progress), mix(from_.y, to_.y, progress)});
}

Action* MoveTo::clone() const { return create(duration(), to_); }

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return makeAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Vec2 delta) {
  delta_ = delta;
  return TimedAction::init(seconds);
}

// Clearing applied_ lets the same action be started again and move by the full delta once more.
void MoveBy::start(Node* target) {
  TimedAction::start(target);
  applied_ = {};
}

// Adds only the step since the last update, so other changes to the position during the move are
// kept. With a delta of 100, progress 0.25 moves by 25, and progress 0.6 then moves by 60 - 25 =
// 35.
void MoveBy::update(float progress) {
  if (!target_) return;
  const Vec2 offset = delta_ * progress;
  target_->setPosition(target_->position() + (offset - applied_));
  applied_ = offset;
}

Action* MoveBy::clone() const { return create(duration(), delta_); }

Action* MoveBy::reverse() const { return create(duration(), delta_ * -1.0f); }

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
  return makeAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return TimedAction::init(seconds);
}

// As with MoveTo, the starting scale is whatever the node has when the action starts.
void ScaleTo::start(Node* target) {
  TimedAction::start(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float progress) {
  if (!target_) return;
  target_->setScaleX(mix(startX_, endX_, progress));
  target_->setScaleY(mix(startY_, endY_, progress));
}

Action* ScaleTo::clone() const { return create(duration(), endX_, endY_); }

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
  ScaleBy* action = makeAutoreleased<ScaleBy>(seconds, factorX, factorY);
  // The factors are kept apart from endX_ and endY_, which init() fills with them but start()
  // overwrites with real scales.
  if (action) {
    action->factorX_ = factorX;
    action->factorY_ = factorY;
  }
  return action;
}

void ScaleBy::start(Node* target) {
  ScaleTo::start(target);
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

// Copies the factors, not the end scales, so the clone scales relative to its own target even if
// this action has already started.
Action* ScaleBy::clone() const { return create(duration(), factorX_, factorY_); }

Action* ScaleBy::reverse() const {
  // A factor of 0 cannot be undone by multiplying, so there is no reverse and callers must expect
  // null.
  if (factorX_ == 0 || factorY_ == 0) return nullptr;
  return create(duration(), 1.0f / factorX_, 1.0f / factorY_);
}

RotateTo* RotateTo::create(float seconds, float degrees) { return makeAutoreleased<RotateTo>(seconds, degrees); }

bool RotateTo::init(float seconds, float degrees) {
  to_ = degrees;
  return TimedAction::init(seconds);
}

void RotateTo::start(Node* target) {
  TimedAction::start(target);
  from_ = target->rotation();
}

// Plain interpolation of the angle with no search for the shorter way: from 350 to 10 turns back
// through 340 degrees.
void RotateTo::update(float progress) {
  if (target_) target_->setRotation(mix(from_, to_, progress));
}

Action* RotateTo::clone() const { return create(duration(), to_); }

RotateBy* RotateBy::create(float seconds, float degrees) { return makeAutoreleased<RotateBy>(seconds, degrees); }

bool RotateBy::init(float seconds, float degrees) {
  degrees_ = degrees;
  return TimedAction::init(seconds);
}

void RotateBy::start(Node* target) {
  TimedAction::start(target);
  // The angle is fixed at the start and each update sets start plus share. Unlike MoveBy, this
  // overwrites a rotation that something else sets meanwhile.
  from_ = target->rotation();
}

void RotateBy::update(float progress) {
  if (target_) target_->setRotation(mix(from_, from_ + degrees_, progress));
}

Action* RotateBy::clone() const { return create(duration(), degrees_); }

Action* RotateBy::reverse() const { return create(duration(), -degrees_); }

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return makeAutoreleased<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, uint8_t opacity) {
  to_ = opacity;
  return TimedAction::init(seconds);
}

void FadeTo::start(Node* target) {
  TimedAction::start(target);
  from_ = target->opacity();
}

void FadeTo::update(float progress) {
  if (!target_) return;
  const float value = mix(from_, to_, progress);
  // Clamped before the cast, because progress below 0 can leave the byte range: fading 0 to 255 at
  // -0.1 gives -25.5, which becomes 0. Rounding makes the halfway point, 127.5, 128.
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 255.0f))));
}

Action* FadeTo::clone() const { return create(duration(), to_); }

// Fades from the node's opacity at the start, so a node that should appear from nothing must be
// set to 0 beforehand.
FadeIn* FadeIn::create(float seconds) { return makeAutoreleased<FadeIn>(seconds, uint8_t{255}); }

Action* FadeIn::clone() const { return create(duration()); }

// The reverse goes to 0, not back to the opacity the node had before the fade.
Action* FadeIn::reverse() const { return FadeOut::create(duration()); }

FadeOut* FadeOut::create(float seconds) { return makeAutoreleased<FadeOut>(seconds, uint8_t{0}); }

Action* FadeOut::clone() const { return create(duration()); }

Action* FadeOut::reverse() const { return FadeIn::create(duration()); }

Delay* Delay::create(float seconds) { return makeAutoreleased<Delay>(seconds); }

Action* Delay::clone() const { return create(duration()); }

// Waiting has no direction, so the reverse is the same wait.
Action* Delay::reverse() const { return create(duration()); }

}  // namespace engine
