/*
 * Launch builds the scene, hangs the listeners on the pad and hands the scene to the director;
 * from then on input flows through record() into seen, in order of arrival. A test sets the public
 * switches first, since onLaunch and launchSucceeds are read only during launch, while
 * soundOnTouch and endOnBack are looked up at each event. The listeners capture this, so the
 * application must outlive the node that holds them.
 */
#pragma once
// A small application for platform tests: one full-screen node that writes down every
// touch and key it gets, with the frame time, and plays a sound on each touch-down.

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// Digits, backspace and enter are recorded too, and keys carry a default-made position.
struct SeenInput {
  std::string what;  // "began", "moved", "ended", "back"
  engine::Vec2 at;
  double time = 0;
};

class TouchRecordingApp : public engine::Application {
 public:
  bool didFinishLaunching() override {
    ++launches;
    engine::Director& director = engine::Director::shared();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* pad = engine::Node::create();
    pad->setContentSize(director.visibleSize());
    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch& t) {
      record("began", t.location);
      if (!soundOnTouch.empty()) engine::Audio::channel().play(soundOnTouch);
      return true;
    };
    listener.onMoved = [this](const engine::Touch& t) { record("moved", t.location); };
    listener.onEnded = [this](const engine::Touch& t) { record("ended", t.location); };
    pad->setTouchListener(listener);
    pad->setKeyListener([this](engine::Key key) {
      // A negative result marks a key that is no digit, so this test also guards the array index.
      if (engine::digitOfKey(key) >= 0) record(kDigitNames[engine::digitOfKey(key)], {});
      if (key == engine::Key::Backspace) record("backspace", {});
      if (key == engine::Key::Enter) record("enter", {});
      if (key != engine::Key::Back) return;
      record("back", {});
      engine::Audio::channel().stop();
      if (endOnBack) engine::Director::shared().end();
    });
    scene->addChild(pad);
    // The pad is already a child here, so nodes added by onLaunch come after it, and they are in
    // place before the scene runs.
    if (onLaunch) onLaunch(scene);
    director.runWithScene(scene);
    // Even a launch reported as failed has handed its scene to the director.
    return launchSucceeds;
  }
  void didEnterBackground() override { engine::Director::shared().stopFrameLoop(); }
  void willEnterForeground() override { engine::Director::shared().startFrameLoop(); }

  static constexpr const char* kDigitNames[] = {"digit 0", "digit 1", "digit 2", "digit 3", "digit 4",
                                                 "digit 5", "digit 6", "digit 7", "digit 8", "digit 9"};
  void record(const char* what, engine::Vec2 at) {
    seen.push_back({what, at, engine::Director::shared().elapsedSeconds()});
  }
  std::vector<std::string> kinds() const {
    std::vector<std::string> result;
    for (const SeenInput& s : seen) result.push_back(s.what);
    return result;
  }

  std::vector<SeenInput> seen;
  std::string soundOnTouch;  // a full path, played on every touch-down
  bool endOnBack = false;
  bool launchSucceeds = true;
  int launches = 0;
  std::function<void(engine::Scene*)> onLaunch;  // adds more to the first scene
};
