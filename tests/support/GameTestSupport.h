#pragma once
// Helpers for tests that drive the real game headless: a launched game on a fresh
// installation, and ways to find what is on screen and where to tap it.
//
// Header-only on purpose: the game test binary compiles only the test folders and
// TestMain, so helpers that every game test shares live here as inline code.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HeadlessRunner.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace test_support {

// The scene on screen; during a slide, the one that slides in.
inline engine::Node* sceneOnScreen() {
  engine::Scene* scene = engine::Director::shared().runningScene();
  if (auto* slide = dynamic_cast<engine::SlideInTransition*>(scene)) return slide->incoming();
  return scene;
}

// Depth first, parents before children, in drawing order.
inline void visitTree(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
  if (!node) return;
  visit(node);
  for (engine::Node* child : node->children()) visitTree(child, visit);
}

// Every node of class T under root (the scene on screen by default) that matches.
template <class T>
std::vector<T*> findAll(const std::function<bool(T*)>& matches = nullptr, engine::Node* root = nullptr) {
  std::vector<T*> found;
  visitTree(root ? root : sceneOnScreen(), [&](engine::Node* node) {
    if (T* typed = dynamic_cast<T*>(node)) {
      if (!matches || matches(typed)) found.push_back(typed);
    }
  });
  return found;
}

// The first node of class T (null when none); with a tag, the first with that tag.
template <class T = engine::Node>
T* find(int tag = engine::Node::kNoTag, engine::Node* root = nullptr) {
  auto found = findAll<T>([tag](T* node) { return tag == engine::Node::kNoTag || node->tag() == tag; }, root);
  return found.empty() ? nullptr : found.front();
}

// The world point at the middle of node's content: where a finger taps it.
inline engine::Vec2 worldCentre(const engine::Node* node) {
  engine::Size size = node->contentSize();
  return node->convertToWorld(engine::Vec2(size.width / 2, size.height / 2));
}

// True when node and all its ancestors are visible.
inline bool isShown(const engine::Node* node) {
  for (; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// The recorded sound events, as "play PATH" and "stop" lines (PATH relative to the asset root).
inline std::vector<std::string> soundLog() {
  std::vector<std::string> lines;
  for (const engine::SoundEvent& event : engine::Audio::recordedEvents()) {
    lines.push_back(event.isPlay ? "play " + event.path : "stop");
  }
  return lines;
}

// A game launched headless on a fresh installation of an English device, with sounds
// recorded. Tests call launch() (optionally with a screen size and the device language)
// and then drive runner.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    engine::KeyValueStore::shared().clear();
    LocalizationManager::forgetLoadedTable();
  }

  void TearDown() override {
    runner.reset();
    LocalizationManager::forgetLoadedTable();
  }

  // A fresh runner on a screen of width x height device pixels, with the game launched.
  bool launch(int width = 1280, int height = 768, long epochSeconds = 1000000) {
    runner.reset();
    engine::HeadlessRunner::Options options;
    options.width = width;
    options.height = height;
    options.epochSeconds = epochSeconds;
    runner = std::make_unique<engine::HeadlessRunner>(options);
    return runner->launch(app);
  }

  // A process restart: the settings file is read again and the string table reloaded.
  void restart(int width = 1280, int height = 768) {
    engine::KeyValueStore::shared().reload();
    LocalizationManager::forgetLoadedTable();
    launch(width, height);
  }

  // Past the splash screen and the slide, onto the main menu.
  void launchToMenu(int width = 1280, int height = 768) {
    launch(width, height);
    runner->advanceTo(3.5);
  }

  // Replaces whatever runs with a scene holding screen, at once.
  void show(engine::Node* screen) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    engine::Director::shared().replaceScene(scene);
    runner->step();
  }

  void tap(const engine::Node* node) { runner->tapAt(worldCentre(node)); }

  // Lets pending slides and fades finish.
  void settle(double seconds = 0.5) { runner->advance(seconds); }

  AppDelegate app;
  std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace test_support
