#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times summed in float fall short of a round duration by a hair; a step that
// lands within this margin of the end finishes the action in that frame.
constexpr float kFinishSlack = 1e-5f;
}  // namespace

void Action::start(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

Action* Action::reverse() const { return nullptr; }

bool TimedAction::init(float seconds) {
  seconds_ = std::max(seconds, 0.0f);
  return true;
}

void TimedAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  started_ = false;
}

float TimedAction::step(float dt) {
  if (isDone()) return dt;
  started_ = true;  // from here on an action of no duration counts as done
  elapsed_ += dt;
  if (elapsed_ + kFinishSlack >= seconds_) {
    const float leftover = std::max(elapsed_ - seconds_, 0.0f);
    elapsed_ = seconds_;
    update(1.0f);
    return leftover;
  }
  update(elapsed_ / seconds_);
  return 0;
}

bool TimedAction::isDone() const { return started_ && elapsed_ >= seconds_; }

}  // namespace engine
