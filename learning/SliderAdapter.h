#pragma once
// The content of a slider's slides, built on demand, and what a section wants to hear
// about moves. A section derives one, sets the notify flags it wants in its constructor
// and deletes it through its own type when the section is left.

#include <string>
#include <vector>

class LayerWithOnClickHandler;
class SliderEventArgs;
class SliderSelectionChangedEventArgs;
class SliderSelectionChangingEventArgs;

class SliderAdapter {
 public:
  SliderAdapter() = default;
  SliderAdapter(const SliderAdapter&) = delete;
  SliderAdapter& operator=(const SliderAdapter&) = delete;
  virtual ~SliderAdapter();

  // Puts slide index on layer (empty but for the navigation menu), registers its tap
  // handlers and starts what the slide does on arrival.
  virtual void fill(LayerWithOnClickHandler* layer, int index) = 0;
  // The first slide was built after Slider::setAdapter.
  virtual void loaded(SliderEventArgs* args);
  // The change of slide is complete (after the move, or at once for a jump).
  virtual void selectionChanged(SliderSelectionChangedEventArgs* args);
  // A change of slide begins, before the new slide is built.
  virtual void selectionChanging(SliderSelectionChangingEventArgs* args);
  // Every picture slide index shows, also those a tap brings, so the slider can have them
  // decoded ahead while it rests; empty when they are not known before the slide is built.
  virtual std::vector<std::string> picturesOf(int index) const;

  // The slider calls an event operation only when its flag is set.
  bool notifySelectionChanged = false;
  bool notifySelectionChanging = false;
  bool notifyLoaded = false;
};
