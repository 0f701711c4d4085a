#pragma once
// The ten slides of the tens section, 10 to 100: tens as rows of ten things up to 30 and
// as boxes from 40, the total under a bar, a narration when a slide has arrived, and taps
// that speak ten (a group or a box) or the total. All slides of one visit show the same
// kind of thing.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Object.h"
#include "learning/SliderAdapter.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

class LayerWithOnClickHandler;
class OnClickHandler;

class LearnDozensSliderAdapter : public SliderAdapter {
 public:
  static constexpr int kSlideCount = 10;

  LearnDozensSliderAdapter();

  // Slide index shows the number 10 * (index + 1); any other index builds nothing.
  void fill(LayerWithOnClickHandler* layer, int index) override;
  void loaded(SliderEventArgs* args) override;
  void selectionChanged(SliderSelectionChangedEventArgs* args) override;
  void selectionChanging(SliderSelectionChangingEventArgs* args) override;

  // Cuts the narration, then speaks number and pulses the tapped node unless it pulses.
  OnClickHandler* createHandlerForNumber(int number);
  // Makes area a zone over group and its label, from 40 % of the height to the top, and
  // returns a handler that cuts the narration, speaks number and pulses both.
  OnClickHandler* createHandlerForArea(int number, engine::Node* area, engine::Node* group, engine::Node* label);
  // Two rows of boxes, each centred in equal slots across the middle 80 % of the width.
  void addBoxes(LayerWithOnClickHandler* layer, int upperCount, int lowerCount);
  static engine::Action* getAnimation();

 private:
  void createTen(LayerWithOnClickHandler* layer);
  void createTwenty(LayerWithOnClickHandler* layer);
  void createThirty(LayerWithOnClickHandler* layer);
  void createFourty(LayerWithOnClickHandler* layer);
  void createFifty(LayerWithOnClickHandler* layer);
  void createSixty(LayerWithOnClickHandler* layer);
  void createSeventy(LayerWithOnClickHandler* layer);
  void createEighty(LayerWithOnClickHandler* layer);
  void createNinety(LayerWithOnClickHandler* layer);
  void createHundred(LayerWithOnClickHandler* layer);

  struct TenColumn {
    engine::Node* group;  // both children of the slide layer
    engine::Node* label;
  };
  // Full tens of widthShare of the screen's width centred at (x, groupY) for each x, then
  // a "10" under each at labelY (x and the heights as shares of the screen).
  std::vector<TenColumn> createGroupsOfTen(LayerWithOnClickHandler* layer, std::initializer_list<float> xs,
                                           float groupY, float widthShare, float labelY);
  void addTapZones(LayerWithOnClickHandler* layer, const std::vector<TenColumn>& columns);
  engine::Node* createGroup(float width);  // a full ten scaled to width, anchored at its centre
  // The slides from 40 on: boxes in two rows, the total bar and its number.
  void createBoxSlide(LayerWithOnClickHandler* layer, int upperCount, int lowerCount, int total);
  void createTotal(LayerWithOnClickHandler* layer);
  void createTotalNumber(LayerWithOnClickHandler* layer, const std::string& text);
  void addBoxeAtPosition(LayerWithOnClickHandler* layer, float x, float y);
  void pulseMainNumber();

  engine::Size visibleSize;
  tagElement element;  // the kind of thing of every slide of this visit
  // The number label of the slide built last, pulsed when that slide has arrived. Held so
  // that a label whose slide was rebuilt meanwhile is still safe to pulse.
  engine::RefPtr<engine::Label> mainNumberLabel;
  unsigned soundId = 0;  // the narration's, for Utils::stopSound
};
