#include "shell/SplashscreenLayer.h"

#include "core/LocalizationManager.h"
#include "shell/MenuLayer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

const float kShownSeconds = 3.0f;

}  // namespace

SplashscreenLayer* SplashscreenLayer::create() { return engine::makeAutoreleased<SplashscreenLayer>(); }

void SplashscreenLayer::doInit() {
  const float w = visibleSize.width, h = visibleSize.height;

  engine::Sprite* splash = engine::Sprite::create("splashscreen/splash_no_logo.png");
  splash->setPosition(engine::Vec2(0.5f * w, 0.5f * h));
  float scale = scaleToCover(splash);
  splash->setScale(scale);

  engine::Sprite* logo =
      engine::Sprite::create(LocalizationManager::getInstanse()->getStringForKey("SPLASHSCREEN_LOGO"));
  logo->setPosition(engine::Vec2(0.5f * w, 0.57f * h));
  logo->setScale(scale * 0.95f);

  addChild(splash, 0);
  addChild(logo, 1);

  scheduleOnce([this] { transitionToMainMenu(kShownSeconds); }, kShownSeconds);
}

void SplashscreenLayer::backKeyPressed() {}

void SplashscreenLayer::transitionToMainMenu(float) {
  engine::Scene* scene = engine::Scene::create();
  if (engine::Node* menu = MenuLayer::create()) scene->addChild(menu);
  openScene(scene, SceneTransitionDirection::FromRight);
}
