// Touches and keys from the platform to the listeners of the running scene.
#include "DirectorState.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {

DirectorState& S() { return directorState(); }

enum class Phase { Moved, Ended, Cancelled };

// Passes a later event of the tracked touch to the nodes that claimed it. Events with another id,
// or after the touch is over, are dropped.
void deliver(Phase phase, int id, Vec2 world) {
  if (!S().touchDown || S().touch.id != id) return;
  S().touch.previousLocation = S().touch.location;
  S().touch.location = world;
  const Touch touch = S().touch;
  // Copies: a listener may remove its node, or end the touch, while it runs.
  std::vector<RefPtr<Node>> claimers = S().claimers;
  // The shared state is cleared before any listener runs, so a touch begun from inside a listener
  // keeps its own claimers.
  if (phase != Phase::Moved) {
    S().claimers.clear();
    S().touchDown = false;
  }
  for (auto& node : claimers) {
    // A listener called earlier in this loop may have taken this node off the scene.
    if (!node->isRunning() || !node->touchListener()) continue;
    // The copy keeps the callback alive even if it replaces or removes the node's listener while
    // running.
    const TouchListener listener = *node->touchListener();
    switch (phase) {
      case Phase::Moved:
        if (listener.onMoved) listener.onMoved(touch);
        break;
      case Phase::Ended:
        if (listener.onEnded) listener.onEnded(touch);
        break;
      case Phase::Cancelled:
        if (listener.onCancelled) listener.onCancelled(touch);
        break;
    }
  }
}

}  // namespace

// One touch is tracked at a time: a second finger is ignored until the first ends or is cancelled.
void Director::dispatchTouchBegan(int id, Vec2 world) {
  if (S().touchDown || !S().running || sceneIsSliding()) return;
  S().touchDown = true;
  S().touch = Touch{id, world, world, world};
  S().claimers.clear();
  std::vector<RefPtr<Node>> nodes;
  collectNodes(S().running, nodes, true);
  const Touch touch = S().touch;
  // Goes backwards through the collected nodes, so later ones are asked first. A claimer that
  // swallows touches hides the touch from those not yet asked.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    Node* node = it->get();
    if (!node->isRunning() || !node->touchListener()) continue;
    const TouchListener listener = *node->touchListener();
    // Only a node whose onBegan returns true hears the moves and the end.
    if (!listener.onBegan || !listener.onBegan(touch)) continue;
    if (!S().touchDown || S().touch.id != id) return;  // the scene went away under the finger
    S().claimers.push_back(*it);
    if (listener.swallowsTouches) break;
  }
}

void Director::dispatchTouchMoved(int id, Vec2 world) { deliver(Phase::Moved, id, world); }

void Director::dispatchTouchEnded(int id, Vec2 world) { deliver(Phase::Ended, id, world); }

void Director::dispatchTouchCancelled(int id, Vec2 world) { deliver(Phase::Cancelled, id, world); }

// Unlike a touch, a key goes to each running node with a key listener, and none can swallow it.
// The RefPtr list keeps nodes alive if a listener removes them.
void Director::dispatchKeyReleased(Key key) {
  if (!S().running || sceneIsSliding()) return;
  std::vector<RefPtr<Node>> nodes;
  collectNodes(S().running, nodes, false);
  for (auto& node : nodes) {
    if (node->isRunning() && node->hasKeyListener()) node->deliverKeyReleased(key);
  }
}

}  // namespace engine
