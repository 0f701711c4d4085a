/*
 * Sends hand-made touches through the shared Director to a menu of two image buttons and checks
 * what the buttons and the layer below make of them. The fixture's scene has the left button
 * around (6, 7.5), the right one around (14, 7.5) and a recording layer underneath, so a touch
 * either presses a button or is counted in touchesBelow_. Press state is compared after every step
 * of a touch sequence, clicks and touches below at its end. The row layout is tested apart from
 * this, on menus that are never put into a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

using engine::Director;
using engine::ImageButton;
using engine::Menu;
using engine::Vec2;
using namespace render_test;

namespace {

class MenuTouchTest : public MenuTest {};

// One touch event, with the state both buttons must show once it has been handled: index 0 is the
// left button, index 1 the right.
struct Step {
  enum Kind { Began, Moved, Ended, Cancelled } kind;
  Vec2 at;
  bool pressed[2];  // afterwards
};

// Sends the step straight to the Director, so its effects can be checked as soon as this returns.
// The first argument is 0 in each call, which makes the steps of a case one continuous touch.
void perform(const Step& step) {
  Director& director = Director::shared();
  switch (step.kind) {
    case Step::Began: director.dispatchTouchBegan(0, step.at); break;
    case Step::Moved: director.dispatchTouchMoved(0, step.at); break;
    case Step::Ended: director.dispatchTouchEnded(0, step.at); break;
    case Step::Cancelled: director.dispatchTouchCancelled(0, step.at); break;
  }
}

TEST_F(MenuTouchTest, PressFollowsTheFingerAndReleaseInsideClicks) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int clicks[2];
    int touchesBelow;
  };
  const Vec2 left{6, 7.5f}, right{14, 7.5f}, between{10, 7.5f};
  // The rim case touches (9, 12.5), the upper right corner of the left button's box, so the edges
  // count as inside. Once a touch has begun on a button it stays with that button: sliding to the
  // other one neither presses nor clicks it. In the same way a touch that began in the gap does
  // not press a button it moves onto later.
  const Case cases[] = {
      {"tap", {{Step::Began, left, {true, false}}, {Step::Ended, left, {false, false}}}, {1, 0}, 0},
      {"tap on the rim", {{Step::Began, {9, 12.5f}, {true, false}}, {Step::Ended, {9, 12.5f}, {false, false}}}, {1, 0}, 0},
      {"slide out, release outside",
       {{Step::Began, left, {true, false}}, {Step::Moved, between, {false, false}}, {Step::Ended, between, {false, false}}},
       {0, 0}, 0},
      {"slide out and back",
       {{Step::Began, left, {true, false}},
        {Step::Moved, between, {false, false}},
        {Step::Moved, {8, 5}, {true, false}},
        {Step::Ended, {8, 5}, {false, false}}},
       {1, 0}, 0},
      {"release on the other button",
       {{Step::Began, left, {true, false}}, {Step::Moved, right, {false, false}}, {Step::Ended, right, {false, false}}},
       {0, 0}, 0},
      {"cancelled", {{Step::Began, right, {false, true}}, {Step::Cancelled, right, {false, false}}}, {0, 0}, 0},
      {"between the buttons goes below",
       {{Step::Began, between, {false, false}}, {Step::Moved, left, {false, false}}, {Step::Ended, left, {false, false}}},
       {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene and only the counters are reset between them, so each sequence has
    // to end with a release or a cancel or the next case would start with a finger still down.
    clicks_[0] = clicks_[1] = 0;
    touchesBelow_ = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      perform(c.steps[i]);
      EXPECT_EQ(buttons_[0]->isPressed(), c.steps[i].pressed[0]);
      EXPECT_EQ(buttons_[1]->isPressed(), c.steps[i].pressed[1]);
    }
    EXPECT_EQ(clicks_[0], c.clicks[0]);
    EXPECT_EQ(clicks_[1], c.clicks[1]);
    // The recording layer counts beginnings only, so the whole sequence that starts between the
    // buttons adds 1, not 3.
    EXPECT_EQ(touchesBelow_, c.touchesBelow);
  }
}

// A touch the menu cannot use falls through to what lies below it.
TEST_F(MenuTouchTest, UnusableButtonsAndMenusLetTheTouchThrough) {
  struct Case {
    const char* name;
    std::function<void(MenuTouchTest&)> setUp;
  };
  const Case cases[] = {
      {"disabled button", [](MenuTouchTest& t) { t.buttons_[0]->setEnabled(false); }},
      {"invisible button", [](MenuTouchTest& t) { t.buttons_[0]->setVisible(false); }},
      {"disabled menu", [](MenuTouchTest& t) { t.menu_->setEnabled(false); }},
      {"invisible menu", [](MenuTouchTest& t) { t.menu_->setVisible(false); }},
      {"menu under an invisible node",
       [](MenuTouchTest& t) {
         engine::Node* holder = engine::Node::create();
         // Holds the menu while it has no parent, since leaving the scene gives up the scene's
         // reference. The matching release comes after the holder has taken its own.
         t.menu_->retain();
         // Passing false skips the cleanup, which would drop touch listeners in the subtree. The
         // touch then has to fall through because the holder is invisible and not because nothing
         // listens any more.
         t.menu_->removeFromParent(false);
         holder->addChild(t.menu_);
         t.menu_->release();
         holder->setVisible(false);
         t.scene_->addChild(holder, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case leaves a button or the menu switched off, so the scene is built anew. This
    // TearDown answers the SetUp that gtest ran, or that of the previous case, and gtest's own
    // TearDown answers the last one.
    TearDown();
    SetUp();
    c.setUp(*this);
    Director::shared().dispatchTouchBegan(0, {6, 7.5f});
    Director::shared().dispatchTouchEnded(0, {6, 7.5f});
    EXPECT_EQ(touchesBelow_, 1);
    EXPECT_EQ(clicks_[0], 0);
    EXPECT_FALSE(buttons_[0]->isPressed());
  }
}

TEST_F(MenuTouchTest, ACallbackMayRemoveItsOwnButton) {
  // Replaces the counting callback, so the button leaves its menu while its own release is still
  // being handled.
  buttons_[0]->setCallback([](ImageButton* sender) { sender->removeFromParent(); });
  Director::shared().dispatchTouchBegan(0, {6, 7.5f});
  Director::shared().dispatchTouchEnded(0, {6, 7.5f});
  EXPECT_EQ(menu_->children().size(), 1u);
  Director::shared().dispatchTouchBegan(0, {6, 7.5f});  // nothing there any more
  Director::shared().dispatchTouchEnded(0, {6, 7.5f});
  // Exactly 1 shows two things: the first tap went to the button and the second, at the same spot,
  // reached the layer. The right button stays at x 11..17 because removal does not arrange the row
  // again.
  EXPECT_EQ(touchesBelow_, 1);
}

TEST(MenuLayoutTest, RowIsCentredOnTheMenuOriginWithGapsBetweenScaledBoxes) {
  struct Case {
    const char* name;
    std::vector<float> scales;  // of 6-wide buttons
    float gap;
    std::vector<float> xs;
  };
  // For scales 1, 2, 1 and gap 4 the boxes are 6, 12 and 6 wide, so the row measures 24 + 2 * 4 =
  // 32 and starts at -16. The centres follow at -16 + 3 = -13, then -13 + 3 + 4 + 6 = 0, then 13.
  // The gap itself is not scaled.
  const Case cases[] = {
      {"one", {1}, 30, {0}},
      {"two", {1, 1}, 2, {-4, 4}},
      {"three, the middle one scaled", {1, 2, 1}, 4, {-13, 0, 13}},
      {"no gap", {1, 1, 1}, 0, {-6, 0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ImageButton*> items;
    for (float scale : c.scales) {
      ImageButton* item = ImageButton::create("none.png", "none.png", nullptr);
      item->setContentSize({6, 10});  // pictures are not needed for the layout
      item->setScale(scale);
      items.push_back(item);
    }
    Menu* menu = Menu::create(items);
    menu->arrangeInRow(c.gap);
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_FLOAT_EQ(items[i]->position().x, c.xs[i]);
      EXPECT_FLOAT_EQ(items[i]->position().y, 0);
    }
    // No frame runs here to empty the pool, so the menu and buttons of this case are let go by
    // hand.
    engine::AutoreleasePool::drain();
  }
}

TEST_F(MenuTouchTest, MenuCoversTheScreenFromItsPosition) {
  EXPECT_EQ(menu_->contentSize(), Director::shared().visibleSize());
  // The origin the buttons are laid out around is the menu's position.
  EXPECT_FLOAT_EQ(menu_->convertToWorld({0, 0}).x, 10);
  // With a size of 20 x 15, a centre anchor that shifted the content would move this point to (0,
  // 0). Getting the position back shows that the anchor does not displace the buttons.
  EXPECT_FLOAT_EQ(menu_->convertToWorld({0, 0}).y, 7.5f);
}

}  // namespace
