#include "shell/SplashscreenLayer.h"

#include "core/LocalizationManager.h"
#include "shell/MenuLayer.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

const float kShownSeconds = 3.0f;
const float kMenuPrefetchDelaySeconds = 0.5f;
// In the browser the pictures of the other screens come while the splash shows; on a slow
// line it shows a little longer, looking again this often.
const float kArrivalCheckSeconds = 0.1f;

}  // namespace

SplashscreenLayer* SplashscreenLayer::create() { return engine::makeAutoreleased<SplashscreenLayer>(); }

void SplashscreenLayer::doInit() {
  const float w = visibleSize.width, h = visibleSize.height;

  // Both pictures decode at once, and the menu's while the splash shows.
  const std::string logoPicture = LocalizationManager::getInstanse()->getStringForKey("SPLASHSCREEN_LOGO");
  engine::TextureCache::shared().prefetch({"splashscreen/splash_no_logo.png", logoPicture});
  engine::Sprite* splash = engine::Sprite::create("splashscreen/splash_no_logo.png");
  splash->setPosition(engine::Vec2(0.5f * w, 0.5f * h));
  float scale = scaleToCover(splash);
  splash->setScale(scale);

  engine::Sprite* logo = engine::Sprite::create(logoPicture);
  logo->setPosition(engine::Vec2(0.5f * w, 0.57f * h));
  // Follows the background's scale, so the logo keeps its proportion to it on every screen: a
  // background at 1.2 gives a logo at 1.14.
  logo->setScale(scale * 0.95f);

  addChild(splash, 0);
  addChild(logo, 1);

  // After the first frames, so the decoding does not compete with them.
  scheduleOnce([] { engine::TextureCache::shared().prefetch(MenuLayer::pictures()); }, kMenuPrefetchDelaySeconds);

  scheduleOnce([this] { transitionToMainMenu(kShownSeconds); }, kShownSeconds);
}

// Back does nothing here, so the splash runs its full time.
void SplashscreenLayer::backKeyPressed() {}

void SplashscreenLayer::transitionToMainMenu(float) {
  if (engine::FileSystem::shared().isBringingAssets()) {
    scheduleOnce([this] { transitionToMainMenu(kArrivalCheckSeconds); }, kArrivalCheckSeconds);
    return;
  }
  engine::Scene* scene = engine::Scene::create();
  if (engine::Node* menu = MenuLayer::create()) scene->addChild(menu);
  openScene(scene, SceneTransitionDirection::FromRight);
}
