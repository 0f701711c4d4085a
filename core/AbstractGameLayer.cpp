#include "core/AbstractGameLayer.h"

#include <algorithm>

#include "core/DailyLimit.h"
#include "core/PlayRecord.h"
#include "core/PlayTime.h"
#include "core/RestingLayer.h"
#include "core/ScreenTable.h"
#include "core/Utils.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

const float kTransitionSeconds = 0.2f;
// A screen that comes on when the time is already up rests once it has slid in.
const float kRestAfterEntering = 0.3f;

}  // namespace

bool AbstractGameLayer::init() {
  if (!engine::Layer::init()) return false;
  visibleSize = engine::Director::shared().visibleSize();

  engine::Sprite* background =
      engine::Sprite::createColored(engine::Rect(0, 0, visibleSize.width, visibleSize.height), engine::Color3::white());
  if (background) {
    background->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    addChild(background, 0);
  }

  setKeyListener([this](engine::Key key) { onKeyReleased(key); });
  doInit();
  return true;
}

void AbstractGameLayer::onEnter() {
  engine::Layer::onEnter();
  if (!ScreenTable::isPlayScreen(madeForTag) || countsPlay) return;
  countsPlay = true;
  PlayTime::begin();
  // A section comes on with its first slide on show.
  PlayRecord::sectionVisited(PlayRecord::sectionOfScreen(madeForTag));
  PlayRecord::slideSeen(PlayRecord::sectionOfScreen(madeForTag));
  if (DailyLimit::isReached()) scheduleOnce([this] { RestingLayer::showIfTimeIsUp(this); }, kRestAfterEntering);
}

void AbstractGameLayer::onExit() {
  if (countsPlay) PlayTime::end();
  countsPlay = false;
  engine::Layer::onExit();
}

void AbstractGameLayer::onKeyReleased(engine::Key key) {
  if (key == engine::Key::Mute) {
    Utils::switchSound();
    return;
  }
  if (key != engine::Key::Back) return;
  stopAllSounds();
  backKeyPressed();
}

AbstractGameLayer* AbstractGameLayer::createAgain() const {
  return madeForTag != 0 ? ScreenTable::create(madeForTag) : nullptr;
}

void AbstractGameLayer::openScene(engine::Scene* scene, SceneTransitionDirection direction) {
  if (!scene || leaving) return;
  engine::SlideEdge edge;
  switch (direction) {
    case SceneTransitionDirection::FromRight: edge = engine::SlideEdge::Right; break;
    case SceneTransitionDirection::FromLeft: edge = engine::SlideEdge::Left; break;
    default: return;  // the game keeps no log, so an illegal direction is only ignored
  }
  engine::Scene* transition = engine::SlideInTransition::create(kTransitionSeconds, scene, edge);
  if (!transition) return;
  leaving = true;
  engine::Director::shared().replaceScene(transition);
  // A screen that is being left still slides on screen for a moment, but nothing of it
  // may start a sound or take a touch any more: a drop that lands, a timer or a held
  // card would speak over the next screen. Its actions, timers and listeners end now.
  cleanup();
}

void AbstractGameLayer::openScreen(int tag, SceneTransitionDirection direction) {
  if (leaving) return;
  AbstractGameLayer* screen = ScreenTable::create(tag);
  if (!screen) return;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  openScene(scene, direction);
}

void AbstractGameLayer::goHome() { openScreen(ScreenTable::kHome, SceneTransitionDirection::FromLeft); }

void AbstractGameLayer::stopAllSounds() { Utils::stopSound(0); }

float AbstractGameLayer::scaleToCover(const engine::Node* picture) const {
  engine::Size size = picture ? picture->contentSize() : engine::Size();
  if (size.width <= 0 || size.height <= 0) return 1;
  return std::max(visibleSize.width / size.width, visibleSize.height / size.height);
}
