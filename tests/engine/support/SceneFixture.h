#pragma once
// A running scene on a clean director, stepped by hand in frames of 1/60 s.

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/ProcessState.h"
#include "engine/Scene.h"

namespace enginetest {

constexpr double kFrame = 1.0 / 60.0;

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetProcessState();
    engine::Director::shared().setScreenSize({1280, 720});
    scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
  }
  void TearDown() override { engine::resetProcessState(); }
  static void frames(int count, double dt = kFrame) {
    for (int i = 0; i < count; ++i) engine::Director::shared().advance(dt);
  }
  engine::Scene* scene = nullptr;  // owned by the director
};

// Counts live instances, to see when the engine lets go of an object.
template <class Base>
class Counted : public Base {
 public:
  Counted() { ++alive; }
  ~Counted() override { --alive; }
  static inline int alive = 0;
};

}  // namespace enginetest
