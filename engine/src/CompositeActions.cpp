// Call-backs and the actions that run other actions: sequences and repeats.
#include <algorithm>

#include "engine/Actions.h"

namespace engine {

// Returns an autoreleased object, so whoever wants to keep the action past the next drain of the
// pool must retain it.
CallBack* CallBack::create(std::function<void()> callback) {
  return makeAutoreleased<CallBack>(std::move(callback));
}

bool CallBack::init(std::function<void()> callback) {
  callback_ = std::move(callback);
  return true;
}

void CallBack::start(Node* target) {
  Action::start(target);
  done_ = false;
}

float CallBack::step(float dt) {
  // The whole dt is handed back both before and after the call, because a call-back takes no time:
  // in a sequence the next action gets the full frame.
  if (done_) return dt;
  // Set before the call, so that a call-back which leads back into step does not run a second
  // time.
  done_ = true;
  // The call-back may remove the node and with it this action; run a copy.
  if (callback_) {
    auto callback = callback_;
    callback();
  }
  return dt;
}

Action* CallBack::clone() const { return create(callback_); }

Sequence* Sequence::create(const std::vector<Action*>& actions) { return makeAutoreleased<Sequence>(actions); }

// One null entry fails the whole sequence, while an empty list is accepted and gives a sequence
// that is done at once.
bool Sequence::init(const std::vector<Action*>& actions) {
  for (Action* action : actions) {
    if (!action) return false;
    actions_.emplace_back(action);
  }
  return true;
}

void Sequence::start(Node* target) {
  Action::start(target);
  current_ = 0;
  if (!actions_.empty()) actions_[0]->start(target);
}

// Each action returns the time it did not use and the next one is stepped with it in the same
// frame. With two actions of 0.5 s and a dt of 0.7, the first ends and the second already gets
// 0.2.
float Sequence::step(float dt) {
  // A call-back inside may drop the last other reference to this sequence, and members are still
  // read after the inner step.
  RefPtr<Action> keepAlive(this);
  float left = dt;
  while (current_ < actions_.size()) {
    Action* action = actions_[current_].get();
    left = action->step(left);
    if (!target_) return 0;  // a call-back stopped us
    if (!action->isDone()) return 0;
    ++current_;
    if (current_ < actions_.size()) actions_[current_]->start(target_);
  }
  return left;
}

bool Sequence::isDone() const { return current_ >= actions_.size(); }

void Sequence::stop() {
  // Only the current action needs stopping: the earlier ones have finished and the later ones were
  // never started.
  if (current_ < actions_.size()) actions_[current_]->stop();
  Action::stop();
}

Action* Sequence::clone() const {
  std::vector<Action*> copies;
  for (const auto& action : actions_) copies.push_back(action->clone());
  return create(copies);
}

// Reverses both the order and each action; a single action without a reverse makes the whole
// result null.
Action* Sequence::reverse() const {
  std::vector<Action*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    Action* action = (*it)->reverse();
    if (!action) return nullptr;
    reversed.push_back(action);
  }
  return create(reversed);
}

// A negative duration marks an action of no fixed length, and one of those makes the whole
// sequence report -1.
float Sequence::duration() const {
  float total = 0;
  for (const auto& action : actions_) {
    if (action->duration() < 0) return -1;
    total += action->duration();
  }
  return total;
}

Repeat* Repeat::create(Action* action, int times) { return makeAutoreleased<Repeat>(action, times); }

bool Repeat::init(Action* action, int times) {
  // Zero times is allowed: start then leaves the inner action alone and isDone is true from the
  // outset.
  if (!action || times < 0) return false;
  action_ = action;
  times_ = times;
  return true;
}

void Repeat::start(Node* target) {
  Action::start(target);
  done_ = 0;
  if (times_ > 0) action_->start(target);
}

// Time left by one round goes into the next: an inner action of 0.25 s with a dt of 0.6 finishes
// two rounds and begins the third with 0.1.
float Repeat::step(float dt) {
  RefPtr<Action> keepAlive(this);
  float left = dt;
  while (done_ < times_) {
    left = action_->step(left);
    if (!target_) return 0;
    if (!action_->isDone()) return 0;
    ++done_;
    if (done_ < times_) action_->start(target_);
  }
  return left;
}

bool Repeat::isDone() const { return done_ >= times_; }

void Repeat::stop() {
  action_->stop();
  Action::stop();
}

Action* Repeat::clone() const { return create(action_->clone(), times_); }

Action* Repeat::reverse() const {
  Action* reversed = action_->reverse();
  return reversed ? create(reversed, times_) : nullptr;
}

float Repeat::duration() const {
  const float once = action_->duration();
  // The -1 is passed on unmultiplied, so it stays the same marker whatever the count.
  return once < 0 ? -1 : once * static_cast<float>(times_);
}

RepeatForever* RepeatForever::create(Action* action) { return makeAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(Action* action) {
  if (!action) return false;
  action_ = action;
  return true;
}

void RepeatForever::start(Node* target) {
  Action::start(target);
  action_->start(target);
}

// Never hands time back, so an action placed after this one in a sequence gets no turn. An inner
// action of 0.4 s with a dt of 1.0 runs two rounds and starts a third with 0.2.
float RepeatForever::step(float dt) {
  RefPtr<Action> keepAlive(this);
  float left = dt;
  for (;;) {
    left = action_->step(left);
    if (!target_ || !action_->isDone()) return 0;
    // Restarted before the check below, so that the next frame finds the action ready to step.
    action_->start(target_);
    // An inner action that takes no time runs once a frame, never in a tight loop.
    if (left <= 0 || action_->duration() <= 0) return 0;
  }
}

void RepeatForever::stop() {
  action_->stop();
  Action::stop();
}

Action* RepeatForever::clone() const { return create(action_->clone()); }

}  // namespace engine
