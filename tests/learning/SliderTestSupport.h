#pragma once
// A slider on a bare screen with an adapter that records what it is asked, for the
// tests of the slider and of the click-handling layer.

#include <memory>
#include <string>
#include <vector>

#include "engine/ImageButton.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "learning/EndlessSlider.h"
#include "learning/LayerWithOnClickHandler.h"
#include "learning/OnClickHandler.h"
#include "learning/Slider.h"
#include "learning/SliderAdapter.h"
#include "learning/SliderSelectionChangedEventArgs.h"
#include "learning/SliderSelectionChangingEventArgs.h"
#include "tests/support/GameTestSupport.h"

namespace slider_test {

// Every call in order: "fill 2", "loaded", "changing 0>1", "changed 1", "tap 2".
class RecordingAdapter : public SliderAdapter {
 public:
  static constexpr int kContentTag = 42;

  explicit RecordingAdapter(bool notifyAll = true) {
    notifySelectionChanged = notifySelectionChanging = notifyLoaded = notifyAll;
  }
  void fill(LayerWithOnClickHandler* layer, int index) override {
    calls.push_back("fill " + std::to_string(index));
    childrenAtFill.push_back(layer->children().size());
    // A square in the middle of the slide that says which slide it is when tapped.
    engine::Size size = layer->contentSize();
    engine::Sprite* content = engine::Sprite::createColored(engine::Rect(0, 0, 200, 200), engine::Color3{200, 80, 80});
    content->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    content->setTag(kContentTag);
    layer->addChild(content);
    layer->setOnClickHandler(content, OnClickHandler::create([this, index](engine::Node*) {
      calls.push_back("tap " + std::to_string(index));
    }));
  }
  void loaded(SliderEventArgs*) override { calls.push_back("loaded"); }
  void selectionChanging(SliderSelectionChangingEventArgs* args) override {
    calls.push_back("changing " + std::to_string(args->previousPosition) + ">" + std::to_string(args->position));
  }
  void selectionChanged(SliderSelectionChangedEventArgs* args) override {
    calls.push_back("changed " + std::to_string(args->position));
  }
  // The calls since the last take, which are forgotten.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  std::vector<std::string> calls;
  std::vector<size_t> childrenAtFill;  // children of the layer when fill began
};

class SliderTest : public test_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(launch());
    runner->advanceTo(3.5);
  }
  void TearDown() override {
    slider.reset();
    adapter.reset();
    GameTest::TearDown();
  }

  // A screen holding a new slider of count slides (endless when asked) and its adapter.
  void build(int count, bool endless = false, bool notifyAll = true) {
    slider.reset();
    adapter.reset();
    screen = engine::Layer::create();
    slider.reset(endless ? new EndlessSlider() : new Slider(count));
    adapter = std::make_unique<RecordingAdapter>(notifyAll);
    screen->addChild(slider->getLayer());
    screen->addChild(slider->getSecondLayer());
    show(screen);
    slider->setAdapter(adapter.get());
  }

  engine::ImageButton* button(LayerWithOnClickHandler* layer, int tag) const {
    engine::Node* menu = layer->childWithTag(Slider::kMenuTag);
    return menu ? dynamic_cast<engine::ImageButton*>(menu->childWithTag(tag)) : nullptr;
  }
  engine::ImageButton* next() const { return button(slider->getLayer(), Slider::kRightButtonTag); }
  engine::ImageButton* previous() const { return button(slider->getLayer(), Slider::kLeftButtonTag); }
  static bool shows(const engine::Node* button) { return button && button->isVisible(); }

  // Which of the four buttons show: "LR|lr" with '-' for a hidden one, the visible layer first.
  std::string buttonsShown() const {
    std::string out;
    for (LayerWithOnClickHandler* layer : {slider->getLayer(), slider->getSecondLayer()}) {
      if (!out.empty()) out += "|";
      out += shows(button(layer, Slider::kLeftButtonTag)) ? "L" : "-";
      out += shows(button(layer, Slider::kRightButtonTag)) ? "R" : "-";
    }
    return out;
  }

  void tapNext() { tap(next()); }
  void tapPrevious() { tap(previous()); }
  void finishMove() { settle(Slider::kMoveSeconds + 0.1); }

  engine::Layer* screen = nullptr;
  std::unique_ptr<Slider> slider;
  std::unique_ptr<RecordingAdapter> adapter;
};

}  // namespace slider_test
