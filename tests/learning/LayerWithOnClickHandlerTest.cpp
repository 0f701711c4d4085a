// Taps on a slide layer: every registered node under the finger is served where it is
// drawn, the touch goes on to the buttons below, and the table owns its handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"
#include "tests/learning/SliderTestSupport.h"

namespace {

using engine::Vec2;

// Taps points on the screen and checks which nodes registered with a LayerWithOnClickHandler
// answer. The layer lies inside a plain screen layer, so a test can shift it or put a button
// beneath it. Nodes made by square write their name into taps when served, while watchedHandler
// shows when a handler is destroyed. A new handler also has a reference in the pool, which goes at
// the next runner step, so the lifetime tests step before they expect an end.
class LayerWithOnClickHandlerTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
    runner->advanceTo(3.5);
    size = engine::Director::shared().visibleSize();
    screen = engine::Layer::create();
    layer = LayerWithOnClickHandler::create();
    screen->addChild(layer);
    show(screen);
  }

  // A square of side 100 centred at (x, y) on parent (the layer by default), tappable,
  // that logs name when tapped.
  engine::Sprite* square(const std::string& name, float x, float y, engine::Node* parent = nullptr) {
    engine::Sprite* node = engine::Sprite::createColored(engine::Rect(0, 0, 100, 100), engine::Color3{});
    node->setPosition(Vec2(x, y));
    (parent ? parent : layer)->addChild(node);
    // The registration goes to the layer even when the node hangs under another parent. The name
    // is copied into the call-back, which also uses the fixture's taps.
    layer->setOnClickHandler(node, OnClickHandler::create([this, name](engine::Node*) { taps.push_back(name); }));
    return node;
  }

  // A handler whose call-back holds token, so the handler's end shows as token expiring.
  static OnClickHandler* watchedHandler(std::weak_ptr<int>& token) {
    // Once this function returns, the call-back has the only strong reference, so the token
    // expires exactly when the call-back is destroyed.
    auto held = std::make_shared<int>(0);
    token = held;
    return OnClickHandler::create([held](engine::Node*) {});
  }

  engine::Size size;
  engine::Layer* screen = nullptr;
  LayerWithOnClickHandler* layer = nullptr;
  std::vector<std::string> taps;
};

TEST_F(LayerWithOnClickHandlerTest, ATapServesEveryRegisteredNodeUnderTheFingerAndNoOther) {
  square("left", 300, 300);
  square("overlapping", 360, 300);
  square("far", 900, 500);
  struct Case {
    const char* name;
    Vec2 where;
    std::vector<std::string> served;
  };
  // The squares reach 50 each way from their centres: "left" spans x 250 to 350 and "overlapping"
  // 310 to 410, so 330 is in both. The rim case hits the very corner of "far", which counts as
  // inside.
  const Case cases[] = {
      {"where two overlap", Vec2(330, 300), {"left", "overlapping"}},
      {"on one alone", Vec2(900, 530), {"far"}},
      {"on the rim", Vec2(950, 550), {"far"}},
      {"on no node", Vec2(600, 600), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps.clear();
    runner->tapAt(c.where);
    // Sorting keeps the test free of the order in which overlapping nodes are served; the expected
    // lists are alphabetical for the same reason.
    std::sort(taps.begin(), taps.end());
    EXPECT_EQ(taps, c.served);
  }
}

TEST_F(LayerWithOnClickHandlerTest, NodesInsideOtherNodesAreTappedWhereTheyAreDrawn) {
  engine::Node* holder = engine::Node::create();
  holder->setPosition(Vec2(400, 100));
  holder->setScale(2);
  layer->addChild(holder);
  square("inner", 50, 50, holder);  // drawn over 400..600 x 100..300
  runner->tapAt(Vec2(550, 250));
  // This is the node's position in its holder's coordinates, where nothing is drawn. A hit test
  // that left out the holder's place and scale would wrongly serve it.
  runner->tapAt(Vec2(50, 50));
  EXPECT_EQ(taps, (std::vector<std::string>{"inner"}));
}

TEST_F(LayerWithOnClickHandlerTest, WhileTheLayerSlidesATapMeetsWhatIsDrawnUnderTheFinger) {
  square("thing", 0.5f * size.width, 0.5f * size.height);  // at rest it is drawn at 0.5 W
  layer->setPosition(Vec2(-0.25f * size.width, 0));       // now drawn at 0.25 W
  struct Case {
    const char* name;
    float x;  // fraction of the width
    bool served;
  };
  const Case cases[] = {
      {"where the thing is at rest, now empty ground of its slide", 0.5f, false},
      {"where the thing is drawn now", 0.25f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps.clear();
    runner->tapAt(Vec2(c.x * size.width, 0.5f * size.height));
    EXPECT_EQ(taps.size(), c.served ? 1u : 0u);
  }
}

TEST_F(LayerWithOnClickHandlerTest, ALayerParkedOffScreenNeverReacts) {
  square("thing", 0.5f * size.width, 0.5f * size.height);
  // A shift of one full width draws the thing at 1.5 W, past the right edge, though its position
  // within the layer is still the middle.
  layer->setPosition(Vec2(size.width, 0));
  runner->tapAt(Vec2(0.5f * size.width, 0.5f * size.height));
  EXPECT_TRUE(taps.empty());
}

TEST_F(LayerWithOnClickHandlerTest, TheTouchIsNeverClaimedSoAButtonBelowStillGetsIt) {
  int presses = 0;
  engine::ImageButton* button =
      engine::ImageButton::create("slider/right.png", "slider/right_push.png", [&](engine::ImageButton*) { ++presses; });
  // A button without its picture would have no area to press, and the press count below would then
  // say nothing about the touch.
  ASSERT_GT(button->contentSize().width, 0);
  screen->addChild(engine::Menu::create({button}), -1);  // drawn below the layer
  button->setPosition(Vec2(300, 300));
  square("over the button", 300, 300);
  runner->tapAt(Vec2(300, 300));
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(presses, 1);
}

TEST_F(LayerWithOnClickHandlerTest, TheTableOwnsOneReferenceToEachHandlerAndClearingReleasesEachOnce) {
  std::weak_ptr<int> first, second;
  engine::Sprite* a = square("a", 200, 200);
  engine::Sprite* b = square("b", 500, 200);
  // The table takes over the reference meant for the storer and adds none of its own. The count is
  // 2 here, 1 after the step empties the pool, and 0 once the table is cleared.
  OnClickHandler* handler = watchedHandler(first);
  EXPECT_EQ(handler->referenceCount(), 2) << "one for the pool, one for whoever stores it";
  // Without this the new handlers would be refused, since a node keeps the first one it was given.
  layer->clearOnClickHandlers();  // drop the squares' own handlers
  layer->setOnClickHandler(a, handler);
  layer->setOnClickHandler(b, watchedHandler(second));
  runner->step();  // the pool lets go of its reference
  EXPECT_EQ(handler->referenceCount(), 1);
  ASSERT_FALSE(first.expired());
  layer->clearOnClickHandlers();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
  // The square is still on the slide, so silence here comes from the cleared table alone.
  runner->tapAt(Vec2(200, 200));
  EXPECT_TRUE(taps.empty());
}

TEST_F(LayerWithOnClickHandlerTest, ASecondHandlerForANodeIsRefusedAndReleased) {
  engine::Sprite* node = square("first", 200, 200);
  std::weak_ptr<int> refused;
  // The layer releases a handler even when it refuses it, so the caller has nothing to clean up.
  // After the step drops the pool's reference, nothing keeps it alive.
  layer->setOnClickHandler(node, watchedHandler(refused));
  runner->step();
  EXPECT_TRUE(refused.expired());
  runner->tapAt(Vec2(200, 200));
  EXPECT_EQ(taps, (std::vector<std::string>{"first"}));
}

TEST_F(LayerWithOnClickHandlerTest, AnEmptyCallBackMakesNoHandler) {
  EXPECT_EQ(OnClickHandler::create(nullptr), nullptr);
  engine::Sprite* node = engine::Sprite::createColored(engine::Rect(0, 0, 10, 10), engine::Color3{});
  layer->addChild(node);
  // Passing the null result on is allowed and leaves no entry for the node.
  layer->setOnClickHandler(node, OnClickHandler::create(nullptr));
  EXPECT_FALSE(layer->hasOnClickHandler(node));
}

TEST_F(LayerWithOnClickHandlerTest, AHandlerThatRebuildsTheSlideStopsTheOldSlidesOtherHandlers) {
  // The first in the table's order clears it and removes every node, as a refill does.
  engine::Sprite* a = square("a", 300, 300);
  engine::Sprite* b = square("b", 320, 300);
  // Pointers to separate objects have no dependable order under a plain <, but std::less gives a
  // total one, the order a table keyed by node pointer goes through.
  engine::Node* first = std::less<engine::Node*>()(a, b) ? a : b;
  layer->clearOnClickHandlers();
  for (engine::Sprite* node : {a, b}) {
    layer->setOnClickHandler(node, OnClickHandler::create([this, first](engine::Node* tapped) {
      taps.push_back(tapped == first ? "first" : "second");
      if (tapped != first) return;
      // This drops the table's reference to the very handler that is running, and the next line
      // still reads the captured fixture pointer.
      layer->clearOnClickHandlers();
      layer->removeAllChildren();
    }));
  }
  // The squares span x 250 to 350 and 270 to 370, so the tap is on both. Only "first" may be
  // logged, because the second handler is gone before its turn.
  runner->tapAt(Vec2(310, 300));
  EXPECT_EQ(taps, (std::vector<std::string>{"first"}));
}

TEST_F(LayerWithOnClickHandlerTest, ANodeTakenOffTheSlideWhileRegisteredIsSafelyIgnored) {
  engine::Sprite* node = square("gone", 200, 200);
  // Nothing here removes the node's entry from the table, so the tap checks that an entry for a
  // node off the slide is not served.
  node->removeFromParent();
  runner->step();
  runner->tapAt(Vec2(200, 200));
  EXPECT_TRUE(taps.empty());
}

}  // namespace
