/*
 * Draws a menu of buttons and reads pixels back to check which picture a button shows. Touches go
 * through the Director, as a player's would, and a new Frame is drawn after each change. The first
 * button is sampled at (6, 7.5) and its neighbour at (14, 7.5).
 */
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

using engine::Director;
using engine::Sprite;
using namespace render_test;

namespace {

class ButtonTest : public MenuTest {};

TEST_F(ButtonTest, ShowsThePressedPictureOnlyWhileHeld) {
  {
    Frame frame;
    EXPECT_PRED2(near, frame.at(6, 7.5f), kGreen);
    EXPECT_PRED2(near, frame.at(14, 7.5f), kGreen);
  }
  Director::shared().dispatchTouchBegan(0, {6, 7.5f});
  {
    Frame frame;
    EXPECT_PRED2(near, frame.at(6, 7.5f), kYellow);
    EXPECT_PRED2(near, frame.at(14, 7.5f), kGreen);
  }
  Director::shared().dispatchTouchEnded(0, {6, 7.5f});
  Frame frame;
  EXPECT_PRED2(near, frame.at(6, 7.5f), kGreen);
}

TEST_F(ButtonTest, OpacityReachesBothPictures) {
  buttons_[0]->setOpacity(128);
  {
    Frame frame;
    // Opacity 128 of 255 over black leaves about half of the green. The pressed yellow is halved
    // in the same way below.
    EXPECT_PRED2(near, frame.at(6, 7.5f), (Rgb{0, 128, 0}));
  }
  Director::shared().dispatchTouchBegan(0, {6, 7.5f});
  Frame frame;
  EXPECT_PRED2(near, frame.at(6, 7.5f), (Rgb{128, 128, 0}));
}

TEST_F(ButtonTest, ReplacedPicturesAreTheOnesShownAndSizeTheButton) {
  // 8 x 4, red on the left and blue on the right: the button now covers x 2..10, y 5.5..9.5.
  buttons_[0]->setNormalImage(Sprite::create("pictures/red_blue.png"));
  buttons_[0]->setPressedImage(Sprite::createColored(engine::Rect(0, 0, 8, 4), {255, 255, 255}));
  EXPECT_EQ(buttons_[0]->contentSize(), engine::Size(8, 4));
  // The row is laid out again because the new picture changed the button's width.
  menu_->arrangeInRow(2);
  {
    Frame frame;
    EXPECT_PRED2(near, frame.at(3, 7.5f), kRed);
    EXPECT_PRED2(near, frame.at(9, 7.5f), kBlue);
    EXPECT_PRED2(near, frame.at(6, 11), kBlack);  // the old green picture is gone
  }
  Director::shared().dispatchTouchBegan(0, {3, 7.5f});
  Frame frame;
  EXPECT_PRED2(near, frame.at(3, 7.5f), kWhite);
  EXPECT_PRED2(near, frame.at(9, 7.5f), kWhite);
}

}  // namespace
