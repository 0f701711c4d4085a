#pragma once
// The paged slide widget of the learning sections. It owns two full-screen slide layers
// whatever the number of slides: the one on screen and one parked off screen. A move
// fills the parked layer with the target slide through the adapter, slides both layers
// sideways in 0.4 s and swaps their roles, so a slide is built anew every time it shows.
// Each layer carries a previous (lower left) and a next (lower right) button.
//
// The section screen owns the slider through a unique_ptr (it is not part of the node tree,
// so not reference counted), adds getLayer() and getSecondLayer() as its children in the
// same step, and drops the slider when it is left.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"  // RefPtr
#include "learning/LayerWithOnClickHandler.h"
#include "learning/SliderTransitionDirection.h"

namespace engine {
class ImageButton;
}  // namespace engine

class SliderAdapter;

class Slider {
 public:
  static constexpr int kMenuTag = 999;
  static constexpr int kLeftButtonTag = 997;
  static constexpr int kRightButtonTag = 998;
  static constexpr float kMoveSeconds = 0.4f;

  explicit Slider(int count);  // a count below one makes a single slide
  Slider(const Slider&) = delete;
  Slider& operator=(const Slider&) = delete;
  static std::vector<std::string> pictures();  // of the navigation buttons
  // Clears the tap handlers of both layers, stops their moves and disarms the buttons;
  // the layers stay with the screen.
  virtual ~Slider();

  // Stores adapter (not owned) and builds slide 0 on the visible layer; loaded follows.
  void setAdapter(SliderAdapter* adapter);
  SliderAdapter* getAdapter() const { return adapter; }
  LayerWithOnClickHandler* getLayer() const { return layer.get(); }  // the one on screen
  LayerWithOnClickHandler* getSecondLayer() const { return secondLayer.get(); }
  bool getIsMoving() const { return isMoving; }
  int getPosition() const { return position; }

  // Animated move to slide index (kept in range by the caller). A move asked for during
  // another one takes over from it.
  void moveTo(int index, SliderTransitionDirection direction);
  void moveTo(int index);  // from the left when going back, otherwise from the right
  void moveToNextSlide(engine::ImageButton* sender);
  void moveToPreviousSlide(engine::ImageButton* sender);
  // Jump without animation; nothing for an index out of range or the current one.
  void setPosition(int index);

  // Rebuilds layer for slide index; with fireLoaded, loaded follows.
  virtual void fillLayer(LayerWithOnClickHandler* layer, int index, bool fireLoaded);

  // Where a navigation button (kLeftButtonTag or kRightButtonTag) lies on a slide layer,
  // shown or hidden, so a slide can keep its content clear of it; empty without one.
  engine::Rect getButtonBox(int tag) const;

  void setLeftButtonVisibility(bool visible);
  void setRightButtonOpasity(int opacity);  // 0..255, both next buttons
  void hideNavigationButtons();
  void showNavigationButtons();
  // Shows the previous and next buttons of layer's menu by the current position.
  void setSliderButtonsActivity(LayerWithOnClickHandler* layer);

  void event_Loaded();
  void event_SelectionChanging(int oldIndex, int newIndex);
  void event_SelectionChanged();
  void onSlidingEnded_ShowButtons();
  void swapLayers();

 protected:
  // Roles, exchanged after every move. Held so the slider can clear them when it goes,
  // whichever of it and its screen is torn down first.
  engine::RefPtr<LayerWithOnClickHandler> layer;
  engine::RefPtr<LayerWithOnClickHandler> secondLayer;
  bool isMoving = false;
  int lastPosition;  // the slide count - 1
  engine::Size visibleSize;  // read once, at construction
  // The buttons are children of the layers' menus.
  engine::ImageButton* leftButton = nullptr;
  engine::ImageButton* rightButton = nullptr;
  engine::ImageButton* secondLeftButton = nullptr;
  engine::ImageButton* secondRightButton = nullptr;
  SliderAdapter* adapter = nullptr;  // not owned
  int position = 0;  // the current slide
  bool isEndless = false;

 private:
  void buildNavigationMenu(LayerWithOnClickHandler* onLayer, engine::ImageButton* left, engine::ImageButton* right);
  void runMove(LayerWithOnClickHandler* target, engine::Vec2 to, void (Slider::*atEnd)());
  void stopMoves();
  // Has the pictures of the slide on screen and of both its neighbours decoded on worker
  // threads, so the next move or tap finds them ready.
  void prefetchAround();
  // A slide is on show and still: it counts as seen in its section, and the section rests
  // here when today's time is up.
  void slideCameToRest();
};
