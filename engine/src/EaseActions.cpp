// Easing: the inner timed action sees a reshaped progress.
#include <cmath>

#include "engine/Actions.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The formula gives about 0.001 at 0, so the start is pinned to exactly 0; at 0.5 it gives about
// 0.031.
float exponentialIn(float t) { return t == 0 ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Equals 1 - exponentialIn(1 - t), with the end pinned to exactly 1 for the same reason.
float exponentialOut(float t) { return t == 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

// The mirror of EaseExponentialIn, only made by reversing one.
class EaseExponentialOut : public EaseAction {
 public:
  static EaseExponentialOut* create(TimedAction* inner) { return makeAutoreleased<EaseExponentialOut>(inner); }
  float ease(float t) const override { return exponentialOut(t); }
  Action* clone() const override { return create(dynamic_cast<TimedAction*>(inner_->clone())); }
  // Played backwards, a slow start becomes a slow end, so the curve changes along with the inner
  // action.
  Action* reverse() const override {
    return EaseExponentialIn::create(dynamic_cast<TimedAction*>(inner_->reverse()));
  }
};

}  // namespace

// Takes over the inner duration, and refuses null, which is what a failed cast in clone or reverse
// passes in.
bool EaseAction::init(TimedAction* inner) {
  if (!inner) return false;
  inner_ = inner;
  return TimedAction::init(inner->duration());
}

void EaseAction::start(Node* target) {
  TimedAction::start(target);
  inner_->start(target);
}

void EaseAction::stop() {
  inner_->stop();
  TimedAction::stop();
}

// The inner action is started and stopped but never stepped: its progress comes only from here, on
// the outer clock.
void EaseAction::update(float progress) { inner_->update(ease(progress)); }

EaseExponentialIn* EaseExponentialIn::create(TimedAction* inner) { return makeAutoreleased<EaseExponentialIn>(inner); }

float EaseExponentialIn::ease(float t) const { return exponentialIn(t); }

Action* EaseExponentialIn::clone() const { return create(dynamic_cast<TimedAction*>(inner_->clone())); }

Action* EaseExponentialIn::reverse() const {
  // Only timed actions reverse into timed actions; a null reverse makes a null ease.
  return EaseExponentialOut::create(dynamic_cast<TimedAction*>(inner_->reverse()));
}

EaseElasticInOut* EaseElasticInOut::create(TimedAction* inner, float period) {
  return makeAutoreleased<EaseElasticInOut>(inner, period);
}

bool EaseElasticInOut::init(TimedAction* inner, float period) {
  period_ = period;
  return EaseAction::init(inner);
}

// Swings outside 0 to 1 near the middle, so the inner update must cope with such values. Both
// halves meet at 0.5: there u is 0, the quarter-period shift s makes the wave -1, and each formula
// gives 0.5.
float EaseElasticInOut::ease(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // A period of zero would divide by zero below, so it selects 0.45 instead.
  const float period = period_ != 0 ? period_ : 0.3f * 1.5f;
  const float s = period / 4.0f;
  const float u = t * 2.0f - 1.0f;
  const float wave = std::sin((u - s) * 2.0f * kPi / period);
  if (u < 0) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
  return std::pow(2.0f, -10.0f * u) * wave * 0.5f + 1.0f;
}

Action* EaseElasticInOut::clone() const { return create(dynamic_cast<TimedAction*>(inner_->clone()), period_); }

// The curve is symmetric about its middle, so the reverse keeps the same curve and period.
Action* EaseElasticInOut::reverse() const {
  return create(dynamic_cast<TimedAction*>(inner_->reverse()), period_);
}

}  // namespace engine
