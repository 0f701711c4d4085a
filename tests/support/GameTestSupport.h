#pragma once
// Helpers for tests that drive the real game headless: a launched game on a fresh
// installation, and ways to find what is on screen and where to tap it.
//
// Header-only on purpose: the game test binary compiles only the test folders and
// TestMain, so helpers that every game test shares live here as inline code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "core/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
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

// The world point at fractions (fx, fy) of node's content from its lower-left corner.
inline engine::Vec2 worldPoint(const engine::Node* node, float fx, float fy) {
  if (!node) {
    ADD_FAILURE() << "the node to touch is not on screen";
    return {};
  }
  engine::Size size = node->contentSize();
  return node->convertToWorld(engine::Vec2(fx * size.width, fy * size.height));
}

// The world point at the middle of node's content: where a finger taps it.
inline engine::Vec2 worldCentre(const engine::Node* node) { return worldPoint(node, 0.5f, 0.5f); }

// The rectangle node's content covers on screen, in world coordinates (for unrotated nodes).
inline engine::Rect worldBox(const engine::Node* node) {
  const engine::Vec2 a = worldPoint(node, 0, 0), b = worldPoint(node, 1, 1);
  return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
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

// A throw-away asset tree that replaces the real one while it lives, for tests that
// need files of exact content (string tables, sounds) or must not depend on the art.
class TemporaryAssetRoot {
 public:
  TemporaryAssetRoot() : previousRoot(engine::FileSystem::shared().assetRoot()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "count-along-assets-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
    // Both asset sets are there, if empty, so that the game launches on this tree.
    std::error_code ignored;
    for (const char* set : {"small", "medium"}) std::filesystem::create_directories(std::filesystem::path(path) / set, ignored);
    engine::FileSystem::shared().setAssetRoot(path);
  }
  ~TemporaryAssetRoot() {
    engine::FileSystem::shared().setAssetRoot(previousRoot);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TemporaryAssetRoot(const TemporaryAssetRoot&) = delete;
  TemporaryAssetRoot& operator=(const TemporaryAssetRoot&) = delete;

  void write(const std::string& relativePath, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(path) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  void remove(const std::string& relativePath) const {
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(path) / relativePath, ignored);
  }
  // An opaque 160 x 100 picture, so that buttons made of it can be tapped.
  void writePicture(const std::string& relativePath) const {
    static const unsigned char kPicture[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0xa0, 0x00, 0x00, 0x00, 0x64, 0x08, 0x06, 0x00, 0x00, 0x00, 0x01, 0xb6, 0x3b,
        0x8f, 0x00, 0x00, 0x00, 0xd0, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xd2, 0x41, 0x11, 0x00,
        0x30, 0x08, 0xc0, 0xb0, 0x31, 0x99, 0xd3, 0x34, 0x61, 0xb8, 0x02, 0x19, 0x3c, 0x48, 0x24, 0xf4,
        0x1a, 0xef, 0x67, 0x1d, 0x18, 0x72, 0x25, 0xc0, 0x80, 0x18, 0x10, 0x0c, 0x88, 0x01, 0xc1, 0x80,
        0x18, 0x10, 0x0c, 0x88, 0x01, 0xc1, 0x80, 0x18, 0x10, 0x0c, 0x88, 0x01, 0xc1, 0x80, 0x18, 0x10,
        0x0c, 0x88, 0x01, 0xc1, 0x80, 0x18, 0x10, 0x0c, 0x88, 0x01, 0xc1, 0x80, 0x18, 0x10, 0x0c, 0x88,
        0x01, 0xc1, 0x80, 0x18, 0x10, 0x0c, 0x88, 0x01, 0xc1, 0x80, 0x18, 0x10, 0x0c, 0x88, 0x01, 0x31,
        0x20, 0x18, 0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x18, 0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x18,
        0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x18, 0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x18, 0x10, 0x03,
        0x82, 0x01, 0x31, 0x20, 0x18, 0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x18, 0x10, 0x03, 0x82, 0x01,
        0x31, 0x20, 0x18, 0x10, 0x03, 0x82, 0x01, 0x31, 0x20, 0x06, 0x04, 0x03, 0x62, 0x40, 0x30, 0x20,
        0x06, 0x04, 0x03, 0x62, 0x40, 0x30, 0x20, 0x06, 0x04, 0x03, 0x62, 0x40, 0x30, 0x20, 0x06, 0x04,
        0x03, 0x62, 0x40, 0x30, 0x20, 0x06, 0x04, 0x03, 0x62, 0x40, 0x30, 0x20, 0x06, 0x04, 0x03, 0x62,
        0x40, 0x30, 0x20, 0x06, 0x04, 0x03, 0x62, 0x40, 0x30, 0x20, 0x06, 0x04, 0x03, 0x62, 0x40, 0x0c,
        0x08, 0x06, 0x64, 0xab, 0x06, 0xec, 0x42, 0x03, 0x75, 0x6c, 0x1d, 0xf1, 0x5a, 0x00, 0x00, 0x00,
        0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
    };
    write(relativePath, std::string(reinterpret_cast<const char*>(kPicture), sizeof kPicture));
  }
  static constexpr float kPictureWidth = 160, kPictureHeight = 100;

  std::string path;

 private:
  std::string previousRoot;
};

// The screens a task is looked at on: the small set, the medium one, and a wide medium one.
struct ScreenShape {
  const char* name;
  int width, height;
};
inline const ScreenShape kScreenShapes[] = {{"800x480", 800, 480}, {"1280x768", 1280, 768}, {"1800x768", 1800, 768}};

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
  // Taps node off its centre, where a neighbour overlaps the middle.
  void tap(const engine::Node* node, float fx, float fy) { runner->tapAt(worldPoint(node, fx, fy)); }

  // Lets pending slides and fades finish.
  void settle(double seconds = 0.5) { runner->advance(seconds); }

  // With COUNT_ALONG_SHOTS naming a folder, saves a shot there for a person to look at.
  void keepShot(const std::string& name) {
    const char* folder = std::getenv("COUNT_ALONG_SHOTS");
    if (folder && *folder) {
      EXPECT_TRUE(runner->saveShot(std::string(folder) + "/" + name + ".png"));
    }
  }

  AppDelegate app;
  std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace test_support
