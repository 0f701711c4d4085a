#include <functional>

#include "DirectorState.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Feeds the progress of the slide to the transition.
class SlideProgress : public TimedAction {
 public:
  bool init(float seconds, std::function<void(float)> onProgress) {
    onProgress_ = std::move(onProgress);
    return TimedAction::init(seconds);
  }
  void update(float progress) override {
    if (onProgress_) onProgress_(progress);
  }
  Action* clone() const override { return makeAutoreleased<SlideProgress>(duration(), onProgress_); }

 private:
  std::function<void(float)> onProgress_;
};

}  // namespace

SlideInTransition* SlideInTransition::create(float seconds, Scene* incoming, SlideEdge from) {
  return makeAutoreleased<SlideInTransition>(seconds, incoming, from);
}

bool SlideInTransition::init(float seconds, Scene* incoming, SlideEdge from) {
  if (!incoming || incoming->parent() || !Scene::init()) return false;
  seconds_ = seconds;
  from_ = from;
  incoming_ = incoming;
  incoming_->retain();
  return true;
}

SlideInTransition::~SlideInTransition() {
  if (outgoing_) outgoing_->release();
  if (incoming_) incoming_->release();
}

void SlideInTransition::onEnter() {
  // Both scenes are children while the slide runs: the old one below, the new one above.
  // The old scene keeps running in place until the slide is over.
  Scene* outgoing = Director::shared().runningScene();
  if (outgoing && outgoing != this && !outgoing->parent()) {
    outgoing_ = outgoing;
    outgoing_->retain();
    addChild(outgoing_, -1);
  }
  const float width = Director::shared().visibleSize().width;
  const float startX = from_ == SlideEdge::Right ? width : -width;
  incoming_->setPosition({startX, 0});
  if (incoming_->parent() != this) addChild(incoming_, 0);
  Scene::onEnter();
  auto progress = makeAutoreleased<SlideProgress>(seconds_, [this, startX](float t) {
    if (incoming_) incoming_->setPosition({startX * (1.0f - t), 0});
  });
  runAction(Sequence::create({progress, CallBack::create([this] { finish(); })}));
}

void SlideInTransition::finish() {
  incoming_->setPosition({0, 0});
  // A newer request, or a newer slide that took this one over, decides what runs next.
  if (directorState().running != this || directorState().pending) return;
  Director::shared().replaceScene(incoming_);
}

void SlideInTransition::onExit() {
  // The incoming scene stays on screen when it is the one that now runs.
  if (outgoing_) {
    Scene* outgoing = outgoing_;
    outgoing_ = nullptr;
    outgoing->removeFromParent(true);
    outgoing->release();
  }
  if (incoming_->parent() == this) {
    const bool staysOn = Director::shared().runningScene() == incoming_;
    removeChild(incoming_, !staysOn);
  }
  Scene::onExit();
}

void SlideInTransition::draw(Canvas&, const Transform&, float) const {}

}  // namespace engine
