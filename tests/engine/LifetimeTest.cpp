// Nodes that go away from inside their own call-backs, scenes replaced under them, and
// notifications posted while objects die: nothing is used after it is freed (the
// sanitizer build watches), nothing fires after its node left, and everything is freed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "support/SceneFixture.h"

using namespace engine;
using enginetest::Counted;

namespace {

using CountedNode = Counted<Node>;

class LifetimeTest : public enginetest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    CountedNode::alive = 0;
  }
};

struct GoneCase {
  std::string name;
  // Makes `node` (a child of `scene`) end itself through `gone` from one of its call-backs.
  std::function<void(Node* node, std::function<void()> gone)> arm;
};

class RemovedInItsOwnCallBackTest : public LifetimeTest, public ::testing::WithParamInterface<GoneCase> {};

// Every way the node can end: leave its parent, have the parent empty itself, or take
// the whole scene with it.
TEST_P(RemovedInItsOwnCallBackTest, NothingFiresAfterwardsAndTheNodeIsFreed) {
  struct Ending {
    const char* name;
    std::function<void(Node*)> end;
  } endings[] = {
      {"removeFromParent", [](Node* n) { n->removeFromParent(); }},
      {"parentRemovesAll", [](Node* n) { n->parent()->removeAllChildren(); }},
      {"sceneReplaced",
       [](Node* n) {
         n->removeFromParent();
         Director::shared().replaceScene(Scene::create());
       }},
      {"replacedWithSlide",
       [](Node* n) {
         n->removeFromParent();
         Director::shared().replaceScene(SlideInTransition::create(0.2f, Scene::create(), SlideEdge::Left));
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Director::shared().replaceScene(Scene::create());
    frames(1);
    Scene* current = Director::shared().runningScene();
    CountedNode::alive = 0;
    auto* node = makeAutoreleased<CountedNode>();
    auto* sibling = makeAutoreleased<CountedNode>();
    current->addChild(node);
    current->addChild(sibling);
    int ends = 0, later = 0;
    GetParam().arm(node, [&, node] {
      ++ends;
      ending.end(node);
    });
    // Whatever else the node had going must not fire once it is gone.
    node->scheduleOnce([&] { ++later; }, 0.5f);
    node->runAction(Sequence::create({Delay::create(0.5f), CallBack::create([&] { ++later; })}));
    frames(2);
    Director::shared().dispatchTouchBegan(1, {5, 5});
    Director::shared().dispatchTouchMoved(1, {6, 6});
    Director::shared().dispatchTouchEnded(1, {6, 6});
    Director::shared().dispatchKeyReleased(Key::Back);
    frames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(later, 0);
    Director::shared().replaceScene(Scene::create());
    frames(30);
    EXPECT_EQ(CountedNode::alive, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CallBacks, RemovedInItsOwnCallBackTest,
    ::testing::Values(
        GoneCase{"Timer", [](Node* n, std::function<void()> gone) { n->scheduleOnce(gone, 0); }},
        GoneCase{"EveryFrame", [](Node* n, std::function<void()> gone) { n->scheduleEveryFrame([gone](float) { gone(); }); }},
        GoneCase{"DrawHook", [](Node* n, std::function<void()> gone) { n->setDrawHook(gone); }},
        GoneCase{"EndOfAction",
                 [](Node* n, std::function<void()> gone) {
                   n->runAction(Sequence::create({MoveBy::create(0.01f, {5, 0}), CallBack::create(gone)}));
                 }},
        GoneCase{"RepeatedCallBack",
                 [](Node* n, std::function<void()> gone) { n->runAction(RepeatForever::create(Sequence::create(
                                                               {CallBack::create(gone), Delay::create(0.01f)}))); }},
        GoneCase{"TouchBegan",
                 [](Node* n, std::function<void()> gone) {
                   TouchListener listener;
                   listener.onBegan = [gone](const Touch&) {
                     gone();
                     return true;
                   };
                   n->setTouchListener(listener);
                 }},
        GoneCase{"TouchEnded",
                 [](Node* n, std::function<void()> gone) {
                   TouchListener listener;
                   listener.onBegan = [](const Touch&) { return true; };
                   listener.onEnded = [gone](const Touch&) { gone(); };
                   n->setTouchListener(listener);
                 }},
        GoneCase{"KeyReleased", [](Node* n, std::function<void()> gone) { n->setKeyListener([gone](Key) { gone(); }); }},
        GoneCase{"Notification",
                 [](Node* n, std::function<void()> gone) {
                   NotificationCenter::shared().addObserver(n, "ring", [n, gone](Object*) {
                     NotificationCenter::shared().removeAllObservations(n);
                     gone();
                   });
                   n->scheduleOnce([] { NotificationCenter::shared().post("ring"); }, 0);
                 }}),
    CaseName());

// A node that says goodbye as it dies, the way a game tells its host it is gone.
class Announcing : public Node {
 public:
  ~Announcing() override {
    NotificationCenter::shared().removeAllObservations(this);
    NotificationCenter::shared().post("gone", nullptr);
  }
};

TEST_F(LifetimeTest, NotificationsPostedWhileNodesDieReachTheLivingOnly) {
  std::vector<std::string> heard;
  auto* first = makeAutoreleased<Announcing>();
  auto* second = makeAutoreleased<Announcing>();
  scene->addChild(first);
  scene->addChild(second);
  // Each dying node's neighbour hears it, and the second one reacts by removing the rest.
  NotificationCenter::shared().addObserver(first, "gone", [&](Object*) { heard.push_back("first heard"); });
  NotificationCenter::shared().addObserver(second, "gone", [&, second](Object*) {
    heard.push_back("second heard");
    second->removeFromParent();
  });
  int listener = 0;
  NotificationCenter::shared().addObserver(&listener, "gone", [&](Object*) {
    ++listener;
    NotificationCenter::shared().post("echo");  // a post inside a post inside a destructor
  });
  first->removeFromParent();  // frees first, whose goodbye makes second leave too
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"second heard"}));
  EXPECT_EQ(listener, 2);
  EXPECT_TRUE(scene->children().empty());
  NotificationCenter::shared().removeAllObservations(&listener);
  EXPECT_EQ(NotificationCenter::shared().observationCount(), 0);
}

}  // namespace
