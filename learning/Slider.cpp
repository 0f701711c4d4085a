/*
 * Shows a row of slides with two layers that take turns: one is on screen while the other is
 * filled with the next slide and pushed in from the side. A move tells the adapter that the
 * selection is changing, fills the spare layer, animates both layers and swaps their pointers; the
 * end of the animations reports the new selection and brings the buttons back. The position is
 * shared by filling, buttons, events and prefetching, so it is updated before they use it. No
 * slide is built until setAdapter is called.
 */
#include "learning/Slider.h"

#include <string>
#include <utility>
#include <vector>

#include "core/AbstractGameLayer.h"
#include "core/PlayRecord.h"
#include "core/RestingLayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ImageButton.h"
#include "engine/Menu.h"
#include "engine/Texture.h"
#include "learning/SliderAdapter.h"
#include "learning/SliderEventArgs.h"
#include "learning/SliderSelectionChangedEventArgs.h"
#include "learning/SliderSelectionChangingEventArgs.h"

namespace {

const char* const kLeftPicture = "slider/left.png";
const char* const kLeftPushedPicture = "slider/left_push.png";
const char* const kRightPicture = "slider/right.png";
const char* const kRightPushedPicture = "slider/right_push.png";
const float kButtonScale = 0.8f;
const float kMenuHeight = 0.2f;    // of the visible height
const float kOuterMargin = 0.025f;  // of the visible width, split between both sides
// Marks the slide moves, so that stopMoves ends them without touching other actions on the layers.
const int kMoveActionTag = 9970;
const int kMenuZOrder = 2;

engine::ImageButton* makeButton(const char* normal, const char* pressed, int tag,
                                engine::ImageButton::Callback onClick) {
  engine::ImageButton* button = engine::ImageButton::create(normal, pressed, std::move(onClick));
  if (!button) return nullptr;
  button->setTag(tag);
  button->setScale(kButtonScale);
  return button;
}

void show(engine::ImageButton* button, bool visible) {
  if (button) button->setVisible(visible);
}

}  // namespace

std::vector<std::string> Slider::pictures() {
  return {kLeftPicture, kLeftPushedPicture, kRightPicture, kRightPushedPicture};
}

// A count below 1 is taken as one slide, which makes lastPosition 0.
Slider::Slider(int count) : lastPosition((count < 1 ? 1 : count) - 1) {
  visibleSize = engine::Director::shared().visibleSize();
  layer = LayerWithOnClickHandler::create();
  secondLayer = LayerWithOnClickHandler::create();
  if (!layer || !secondLayer) return;
  layer->setPosition(engine::Vec2(0, 0));
  // The spare layer waits one screen width to the right, out of sight.
  secondLayer->setPosition(engine::Vec2(visibleSize.width, 0));

  auto next = [this](engine::ImageButton* sender) { moveToNextSlide(sender); };
  auto previous = [this](engine::ImageButton* sender) { moveToPreviousSlide(sender); };
  leftButton = makeButton(kLeftPicture, kLeftPushedPicture, kLeftButtonTag, previous);
  rightButton = makeButton(kRightPicture, kRightPushedPicture, kRightButtonTag, next);
  secondLeftButton = makeButton(kLeftPicture, kLeftPushedPicture, kLeftButtonTag, previous);
  secondRightButton = makeButton(kRightPicture, kRightPushedPicture, kRightButtonTag, next);
  buildNavigationMenu(layer.get(), leftButton, rightButton);
  buildNavigationMenu(secondLayer.get(), secondLeftButton, secondRightButton);
  setSliderButtonsActivity(layer.get());
}

Slider::~Slider() {
  // The buttons and move call-backs point back here; the layers may outlive the slider.
  for (engine::ImageButton* button : {leftButton, rightButton, secondLeftButton, secondRightButton}) {
    if (button) button->setCallback(nullptr);
  }
  for (LayerWithOnClickHandler* each : {layer.get(), secondLayer.get()}) {
    if (!each) continue;
    each->clearOnClickHandlers();
    // A pending move ends in a call-back that holds a plain pointer to this slider, so it must not
    // outlive it.
    each->stopAllActions();
  }
}

void Slider::buildNavigationMenu(LayerWithOnClickHandler* onLayer, engine::ImageButton* left,
                                 engine::ImageButton* right) {
  std::vector<engine::ImageButton*> items;
  for (engine::ImageButton* button : {left, right}) {
    if (button) items.push_back(button);
  }
  engine::Menu* menu = engine::Menu::create(items);
  if (!menu) return;
  const float buttonWidth = left ? left->boundingBox().size.width : 0;
  // The gap between the buttons is what their widths and the margin leave: on a width of 1000 with
  // buttons of 100 it is 1000 - 200 - 25 = 775, with 12.5 free at each side.
  menu->arrangeInRow(visibleSize.width - 2 * buttonWidth - kOuterMargin * visibleSize.width);
  menu->setPosition(engine::Vec2(0.5f * visibleSize.width, kMenuHeight * visibleSize.height));
  menu->setTag(kMenuTag);
  onLayer->addChild(menu, kMenuZOrder);
}

// Builds slide 0 on the layer on screen and reports it as loaded; slides built later arrive with
// the selection events instead.
void Slider::setAdapter(SliderAdapter* newAdapter) {
  adapter = newAdapter;
  fillLayer(layer.get(), 0, true);
  prefetchAround();
}

// The index is not checked here; the next and previous handlers stop at the ends before calling.
// Stopping a move that is still under way also discards its end call-backs, so the adapter hears
// of the interrupted slide's change beginning but not of its completion.
void Slider::moveTo(int index, SliderTransitionDirection direction) {
  if (!layer || !secondLayer) return;
  stopMoves();
  // Sent while position still holds the old slide and before the new one is built, so the adapter
  // can finish with the old slide first.
  event_SelectionChanging(position, index);
  position = index;
  setSliderButtonsActivity(secondLayer.get());
  fillLayer(secondLayer.get(), position, false);
  hideNavigationButtons();
  isMoving = true;

  const float w = visibleSize.width;
  const bool fromRight = direction == SliderTransitionDirection::FromRight;
  secondLayer->setPosition(engine::Vec2(fromRight ? w : -w, 0));
  // The two ends share the work: the outgoing layer's reports the changed selection, the incoming
  // layer's shows the buttons and prefetches.
  runMove(layer.get(), engine::Vec2(fromRight ? -w : w, 0), &Slider::event_SelectionChanged);
  runMove(secondLayer.get(), engine::Vec2(0, 0), &Slider::onSlidingEnded_ShowButtons);
  swapLayers();  // from here on the incoming layer is the one on screen, though it still moves
}

void Slider::moveTo(int index) {
  // An index equal to the current position counts as forward and comes in from the right.
  moveTo(index, index < position ? SliderTransitionDirection::FromLeft : SliderTransitionDirection::FromRight);
}

void Slider::runMove(LayerWithOnClickHandler* target, engine::Vec2 to, void (Slider::*atEnd)()) {
  engine::Action* move = engine::Sequence::create(
      {engine::MoveTo::create(kMoveSeconds, to), engine::CallBack::create([this, atEnd] { (this->*atEnd)(); })});
  if (!move) return;
  move->setTag(kMoveActionTag);
  target->runAction(move);
}

// Two moves on one layer would fight over its position and strand a slide off screen.
void Slider::stopMoves() {
  layer->stopActionsWithTag(kMoveActionTag);
  secondLayer->stopActionsWithTag(kMoveActionTag);
}

void Slider::moveToNextSlide(engine::ImageButton*) {
  if (position != lastPosition) moveTo(position + 1, SliderTransitionDirection::FromRight);
}

void Slider::moveToPreviousSlide(engine::ImageButton*) {
  if (position != 0) moveTo(position - 1, SliderTransitionDirection::FromLeft);
}

// Jumps without animation: the layer on screen is refilled in place, and both selection events are
// sent within this call. An index out of range or already on show does nothing.
void Slider::setPosition(int index) {
  if (index < 0 || index > lastPosition || index == position || !layer) return;
  event_SelectionChanging(position, index);
  position = index;
  setSliderButtonsActivity(layer.get());
  fillLayer(layer.get(), index, false);
  event_SelectionChanged();
  prefetchAround();
  slideCameToRest();
}

void Slider::fillLayer(LayerWithOnClickHandler* target, int index, bool fireLoaded) {
  if (!adapter || !target) return;
  // The old slide's tap handlers go before its nodes, so that none is left for a node that has
  // been removed.
  target->clearOnClickHandlers();
  engine::Node* menu = target->childWithTag(kMenuTag);
  const std::vector<engine::Node*> children = target->children();  // a copy: removal changes the list
  for (engine::Node* child : children) {
    // The navigation menu is built once per layer and stays through each refill.
    if (child != menu) target->removeChild(child, true);
  }
  adapter->fill(target, index);
  if (fireLoaded) event_Loaded();
}

engine::Rect Slider::getButtonBox(int tag) const {
  engine::ImageButton* button = tag == kLeftButtonTag ? leftButton : tag == kRightButtonTag ? rightButton : nullptr;
  engine::Node* menu = button ? button->parent() : nullptr;
  if (!menu) return engine::Rect();
  const engine::Size size = button->contentSize();
  // The box is in the coordinates of the layer, not the screen, so a layer that is shifted or in
  // motion does not change it.
  return button->toParent().then(menu->toParent()).boundsOf(engine::Rect(0, 0, size.width, size.height));
}

void Slider::setLeftButtonVisibility(bool visible) {
  // Either layer may be the one on screen, and the button pointers are not swapped along with the
  // layers, so both copies are set.
  show(leftButton, visible);
  show(secondLeftButton, visible);
}

void Slider::setRightButtonOpasity(int opacity) {
  // Clamped before the cast, which would otherwise wrap: 300 becomes 255 rather than 44.
  const uint8_t value = static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
  for (engine::ImageButton* button : {rightButton, secondRightButton}) {
    if (button) button->setOpacity(value);
  }
}

void Slider::hideNavigationButtons() {
  for (engine::ImageButton* button : {leftButton, rightButton, secondLeftButton, secondRightButton}) show(button, false);
}

void Slider::showNavigationButtons() {
  // In an endless slider the left buttons are left as they are, here hidden by the move, until
  // setLeftButtonVisibility is called.
  if (!isEndless) setLeftButtonVisibility(position != 0);
  show(rightButton, position != lastPosition);
  show(secondRightButton, position != lastPosition);
}

// Sets the buttons of one layer, found by tag, from the current position; moveTo uses it on the
// spare layer, whose buttons may date from an earlier slide.
void Slider::setSliderButtonsActivity(LayerWithOnClickHandler* target) {
  if (!target) return;
  engine::Node* menu = target->childWithTag(kMenuTag);
  if (!menu) return;
  if (engine::Node* left = menu->childWithTag(kLeftButtonTag)) left->setVisible(position != 0);
  if (engine::Node* right = menu->childWithTag(kRightButtonTag)) right->setVisible(position != lastPosition);
}

void Slider::event_Loaded() {
  if (!adapter || !adapter->notifyLoaded) return;
  SliderEventArgs* args = new SliderEventArgs();
  adapter->loaded(args);
  args->dispose();
}

void Slider::event_SelectionChanging(int oldIndex, int newIndex) {
  // The adapter's flags choose which events it receives; without the flag no arguments are
  // created.
  if (!adapter || !adapter->notifySelectionChanging) return;
  SliderSelectionChangingEventArgs* args = new SliderSelectionChangingEventArgs(newIndex, oldIndex);
  adapter->selectionChanging(args);
  args->dispose();
}

void Slider::event_SelectionChanged() {
  if (!adapter || !adapter->notifySelectionChanged) return;
  SliderSelectionChangedEventArgs* args = new SliderSelectionChangedEventArgs(position);
  adapter->selectionChanged(args);
  args->dispose();
}

void Slider::onSlidingEnded_ShowButtons() {
  showNavigationButtons();
  isMoving = false;
  // Prefetching waits until the slide has arrived, so it is not started during the animation.
  prefetchAround();
  slideCameToRest();
}

void Slider::slideCameToRest() {
  // The section's screen is the parent of the layer; a slider not yet added to one, or added to
  // another kind of node, records nothing.
  auto* screen = layer ? dynamic_cast<AbstractGameLayer*>(layer->parent()) : nullptr;
  if (!screen) return;
  PlayRecord::slideSeen(PlayRecord::sectionOfScreen(screen->screenTag()));
  RestingLayer::showIfTimeIsUp(screen);
}

void Slider::prefetchAround() {
  if (!adapter) return;
  std::vector<std::string> pictures;
  // The slide on show comes first, then the next, then the previous; at position 0 of several
  // slides that is 0 and 1, as -1 is skipped.
  for (int index : {position, position + 1, position - 1}) {
    if (index < 0 || index > lastPosition) continue;
    const std::vector<std::string> ofSlide = adapter->picturesOf(index);
    pictures.insert(pictures.end(), ofSlide.begin(), ofSlide.end());
  }
  if (!pictures.empty()) engine::TextureCache::shared().prefetch(pictures);
}

// Only the pointers change places; both layers stay in the node tree.
void Slider::swapLayers() { std::swap(layer, secondLayer); }
