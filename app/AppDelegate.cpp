#include "app/AppDelegate.h"

#include "app/ScreenRegistry.h"
#include "core/ParentalGate.h"
#include "core/AbstractGameLayer.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "engine/Clock.h"
#include "shell/SplashscreenLayer.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "core/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/NotificationCenter.h"

namespace {

// Screens below this height in device pixels get the small pictures.
const float kMediumAssetsMinHeight = 640;
const engine::Size kSmallDesign(800, 480);
const engine::Size kMediumDesign(1280, 768);
// The screens are laid out for 4:3 and wider; a narrower screen shows that design whole.
const float kNarrowestAspectRatio = 4.0f / 3.0f;

}  // namespace

bool AppDelegate::didFinishLaunching() {
  engine::Director& director = engine::Director::shared();
  engine::FileSystem& files = engine::FileSystem::shared();

  // No design resolution yet, so this is the screen in device pixels.
  engine::Size screen = director.visibleSize();
  const bool small = screen.height < kMediumAssetsMinHeight;
  const std::string assetSet = small ? "small" : "medium";
  // Without its pictures the game would be a white screen that takes no touch: say so.
  failure.clear();
  if (!files.isReadableFolder("")) {
    failure = "the asset folder " + files.assetRoot() + " is missing or unreadable";
  } else if (!files.isReadableFolder(assetSet)) {
    failure = "the asset set " + files.assetRoot() + "/" + assetSet + " is missing or unreadable";
  }
  if (!failure.empty()) return false;
  files.addSearchPath(assetSet);
  director.setDesignResolution(small ? kSmallDesign : kMediumDesign, engine::ResolutionPolicy::FixedHeight);
  director.setNarrowestAspectRatio(kNarrowestAspectRatio);
  files.addSearchPath("sounds");

  // Seeded once, from the clock (the simulated one headless, so a run with --epoch repeats).
  Random::seed(engine::Clock::wholeSecondsNow());
  Settings::takeLanguageOfThisRun();
  registerScreens();
  ParentalGate::forgetFailures();  // a gate locked by an earlier run's failures is not locked here
  showTitle();
  engine::NotificationCenter& center = engine::NotificationCenter::shared();
  center.removeAllObservations(this);
  center.addObserver(this, LocalizationManager::kLanguageChangedNotification, [](engine::Object*) { showTitle(); });
  director.setStatisticsShown(false);
  director.setFrameInterval(1.0 / 60);

  engine::Scene* scene = engine::Scene::create();
  if (engine::Node* splash = SplashscreenLayer::create()) scene->addChild(splash);
  director.runWithScene(scene);
  return true;
}

AppDelegate::~AppDelegate() { engine::NotificationCenter::shared().removeAllObservations(this); }

// A sound that went on while nothing moved would talk about a screen the child cannot
// see, and would be over when the child comes back.
void AppDelegate::didEnterBackground() {
  engine::Director::shared().stopFrameLoop();
  engine::Audio::channel().pause();
}

void AppDelegate::willEnterForeground() {
  engine::Director::shared().startFrameLoop();
  engine::Audio::channel().resume();
}

void AppDelegate::screenResized() {
  engine::Director& director = engine::Director::shared();
  engine::Node* scene = director.runningScene();
  if (auto* slide = dynamic_cast<engine::SlideInTransition*>(scene)) scene = slide->incoming();
  if (!scene) return;
  AbstractGameLayer* shown = nullptr;
  for (engine::Node* child : scene->children()) {
    if ((shown = dynamic_cast<AbstractGameLayer*>(child))) break;
  }
  AbstractGameLayer* again = shown ? shown->createAgain() : nullptr;
  if (!again) return;
  // The screen starts afresh, so nothing of the old one may go on talking.
  AbstractGameLayer::stopAllSounds();
  engine::Scene* fresh = engine::Scene::create();
  fresh->addChild(again);
  director.replaceScene(fresh);
}

void AppDelegate::showTitle() {
  const std::string title = LocalizationManager::getInstanse()->getStringForKey("ABOUT_TITLE");
  // Without its string table the window keeps the name it was made with.
  if (!title.empty()) engine::Director::shared().setWindowTitle(title);
}
