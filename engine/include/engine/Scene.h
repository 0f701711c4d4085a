#pragma once
// The root of a screen's node tree. The director runs one scene at a time.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

enum class SlideEdge { Right, Left };

// Moves a new scene in from one edge over a time while the old one stays in place.
// Replacing the running scene with it starts the slide; when it ends the new scene
// runs alone and the old one is released.
class SlideInTransition : public Scene {
 public:
  static SlideInTransition* create(float seconds, Scene* incoming, SlideEdge from);
  bool init(float seconds, Scene* incoming, SlideEdge from);
  using Scene::init;
  ~SlideInTransition() override;
  Scene* incoming() const { return incoming_; }
  Scene* outgoing() const { return outgoing_; }
  void onEnter() override;
  void onExit() override;
  void draw(Canvas& canvas, const Transform& world, float opacity) const override;

 private:
  void finish();
  float seconds_ = 0;
  SlideEdge from_ = SlideEdge::Right;
  Scene* incoming_ = nullptr;  // retained
  Scene* outgoing_ = nullptr;  // retained while the slide runs
};

}  // namespace engine
