/*
 * Checks which nodes hear a touch or a key, and in what order. Tests send input straight to the
 * Director, listeners write down what they hear, and comparing the whole log catches extra calls
 * as well as missing ones. A touch is offered from the topmost node down; returning true from
 * onBegan claims it and brings the later phases, while a swallowing claimer stops the offer there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class TouchTest : public enginetest::SceneFixture {
 protected:
  // A listener that records "<name> <phase>" and claims when asked to.
  Node* listening(const std::string& name, bool claims, bool swallows, Node* parent = nullptr, int z = 0) {
    Node* node = Node::create();
    TouchListener listener;
    listener.onBegan = [this, name, claims](const Touch&) {
      log.push_back(name + " began");
      return claims;
    };
    listener.onMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
    listener.onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
    listener.onCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
    listener.swallowsTouches = swallows;
    node->setTouchListener(listener);
    (parent ? parent : scene)->addChild(node, z);
    return node;
  }
  void tap(int id = 1) {
    Director::shared().dispatchTouchBegan(id, {5, 5});
    Director::shared().dispatchTouchMoved(id, {6, 6});
    Director::shared().dispatchTouchEnded(id, {6, 6});
  }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, TopmostNodeIsAskedFirstAndSwallowingHidesTheTouchFromThoseBelow) {
  Node* bottom = listening("bottom", true, false);
  listening("middle", true, true);
  listening("top", false, false);
  (void)bottom;
  // At equal z, later additions lie on top. Top declines and hears no further phase; middle claims
  // and swallows, so bottom is not even asked.
  tap();
  EXPECT_EQ(log, (Log{"top began", "middle began", "middle moved", "middle ended"}));
}

TEST_F(TouchTest, NonSwallowingClaimersShareTheTouch) {
  listening("bottom", true, false);
  listening("top", true, false);
  tap();
  EXPECT_EQ(log, (Log{"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}));
}

TEST_F(TouchTest, DrawingOrderDecidesWhoIsOnTop) {
  Node* parent = Node::create();
  scene->addChild(parent, 1);
  listening("sibling", true, true, nullptr, 0);     // below parent's subtree
  listening("behind", true, true, parent, -1);       // drawn before its parent
  listening("child", false, false, parent, 0);
  // The offer runs against the drawing order. Child declines, so the touch passes to behind, drawn
  // earlier at z -1; that one swallows it, and sibling, below the whole subtree, is not asked.
  Director::shared().dispatchTouchBegan(1, {0, 0});
  EXPECT_EQ(log, (Log{"child began", "behind began"}));
}

TEST_F(TouchTest, InvisibleNodesAndTheirSubtreesAreSkipped) {
  listening("below", true, true);
  Node* hidden = listening("hidden", true, true);
  // Visible itself, but skipped because its parent is hidden.
  listening("hiddenChild", true, true, hidden);
  hidden->setVisible(false);
  tap();
  EXPECT_EQ(log, (Log{"below began", "below moved", "below ended"}));
}

TEST_F(TouchTest, OneFingerAtATime) {
  listening("node", true, true);
  Director::shared().dispatchTouchBegan(1, {0, 0});
  // Finger 2 is ignored through all its phases while finger 1 is down. Cancelling 1 ends that
  // touch, so id 2 is accepted in the tap that follows.
  Director::shared().dispatchTouchBegan(2, {0, 0});
  Director::shared().dispatchTouchMoved(2, {1, 1});
  Director::shared().dispatchTouchEnded(2, {1, 1});
  Director::shared().dispatchTouchCancelled(1, {0, 0});
  tap(2);
  EXPECT_EQ(log, (Log{"node began", "node cancelled", "node began", "node moved", "node ended"}));
}

TEST_F(TouchTest, TouchCarriesItsPreviousAndStartLocations) {
  Node* node = Node::create();
  std::vector<Touch> moves;
  TouchListener listener;
  listener.onBegan = [](const Touch&) { return true; };
  listener.onMoved = [&](const Touch& t) { moves.push_back(t); };
  node->setTouchListener(listener);
  scene->addChild(node);
  Director::shared().dispatchTouchBegan(3, {1, 1});
  Director::shared().dispatchTouchMoved(3, {2, 3});
  // On this second move the previous location is the first move's (2, 3), while the start stays at
  // (1, 1).
  Director::shared().dispatchTouchMoved(3, {4, 7});
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].id, 3);
  EXPECT_EQ(moves[1].location, Vec2(4, 7));
  EXPECT_EQ(moves[1].previousLocation, Vec2(2, 3));
  EXPECT_EQ(moves[1].startLocation, Vec2(1, 1));
}

TEST_F(TouchTest, RemovedNodesHearNothingMore) {
  Node* node = listening("node", true, true);
  Director::shared().dispatchTouchBegan(1, {0, 0});
  // Removal drops the claim made just before: no moved, ended or cancelled follows, and the new
  // tap finds no listener.
  node->removeFromParent();
  Director::shared().dispatchTouchMoved(1, {1, 1});
  Director::shared().dispatchTouchEnded(1, {1, 1});
  tap();
  EXPECT_EQ(log, (Log{"node began"}));
}

TEST_F(TouchTest, ListenerMayRemoveItsOwnNode) {
  Node* node = Node::create();
  TouchListener listener;
  listener.onBegan = [](const Touch&) { return true; };
  listener.onEnded = [node, this](const Touch&) {
    node->removeFromParent();
    // Uses the captured this after the node has left the scene, so the closure must outlive its
    // node's removal during dispatch.
    log.push_back("removed");
  };
  node->setTouchListener(listener);
  scene->addChild(node);
  tap();
  frames(1);
  EXPECT_EQ(log, (Log{"removed"}));
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(TouchTest, KeyReleasesReachEveryRunningKeyListener) {
  std::vector<std::string> keys;
  Node* screen = Node::create();
  screen->setKeyListener([&](Key key) { keys.push_back(key == Key::Back ? "screen back" : "screen other"); });
  scene->addChild(screen);
  Node* panel = Node::create();
  panel->setKeyListener([&, panel](Key) {
    keys.push_back("panel");
    panel->removeFromParent();  // closes itself on the first key
  });
  screen->addChild(panel);
  Node* offstage = Node::create();
  // No parent holds this node; the reference keeps it alive, so its silence comes from being
  // outside the scene, not from being freed.
  RefPtr<Node> keep(offstage);
  offstage->setKeyListener([&](Key) { keys.push_back("offstage"); });

  Director::shared().dispatchKeyReleased(Key::Back);
  Director::shared().dispatchKeyReleased(Key::Other);
  // Back reaches both screen and its child panel, as a key listener has no way to claim the key;
  // by the second key panel has removed itself.
  EXPECT_EQ(keys, (std::vector<std::string>{"screen back", "panel", "screen other"}));
}

}  // namespace
