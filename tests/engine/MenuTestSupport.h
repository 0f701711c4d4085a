#pragma once
// A scene with a menu of two image buttons at the middle of the 20 x 15 screen:
// green 6 x 10 pictures, yellow while pressed. The left one covers x 3..9, the right
// one 11..17, both y 2.5..12.5. Below the menu a layer records the touches it gets.

#include <vector>

#include "RenderTestSupport.h"
#include "engine/ImageButton.h"
#include "engine/Layer.h"
#include "engine/Menu.h"

namespace render_test {

class MenuTest : public DrawingTest {
 public:
  void SetUp() override {
    DrawingTest::SetUp();
    buttons_.clear();
    clicks_[0] = clicks_[1] = 0;
    touchesBelow_ = 0;
    scene_ = runScene();
    below_ = engine::Layer::create();
    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch&) {
      ++touchesBelow_;
      return true;
    };
    below_->setTouchListener(listener);
    scene_->addChild(below_);
    for (int i = 0; i < 2; ++i) {
      buttons_.push_back(engine::ImageButton::create("pictures/green_6x10.png", "pictures/yellow_6x10.png",
                                                     [this, i](engine::ImageButton* sender) {
                                                       ASSERT_EQ(sender, buttons_[i]);
                                                       ++clicks_[i];
                                                     }));
    }
    menu_ = engine::Menu::create(buttons_);
    menu_->arrangeInRow(2);
    menu_->setPosition({10, 7.5f});
    scene_->addChild(menu_, 1);
  }

  engine::Scene* scene_ = nullptr;
  engine::Layer* below_ = nullptr;
  engine::Menu* menu_ = nullptr;
  std::vector<engine::ImageButton*> buttons_;
  int clicks_[2] = {0, 0};
  int touchesBelow_ = 0;
};

}  // namespace render_test
