#pragma once
// The 89 slides of the two-digit numbers section, 11 to 99 (slide i shows i + 11): up to
// 30 as rows of ten things side by side, from 31 as boxes of ten in two rows and one
// group for the last ten or the units; the number under a bar; taps that speak a box, a
// group or the number; the quick links that jump to the start of a ten. Every slide but
// the first is remembered as the place to open next time.

#include <string>

#include "core/Utils.h"
#include "engine/Geometry.h"
#include "learning/SliderAdapter.h"

namespace engine {
class Node;
}  // namespace engine

class LayerWithOnClickHandler;
class OnClickHandler;
class QuickLinkNumbersPanel;
class Slider;

class LearnBigNumbersSliderAdapter : public SliderAdapter {
 public:
  static constexpr int kFirstNumber = 11;
  static constexpr int kSlideCount = 89;

  // Neither is owned; both live as long as the section's screen.
  LearnBigNumbersSliderAdapter(Slider* shownOn, QuickLinkNumbersPanel* panel);

  void fill(LayerWithOnClickHandler* layer, int index) override;
  void loaded(SliderEventArgs* args) override;
  void selectionChanged(SliderSelectionChangedEventArgs* args) override;

  // The blocks of number (11 ... 99; nothing for any other).
  void createLayerForNumber(LayerWithOnClickHandler* layer, int number);
  // Boxes in an upper and a lower row; the lower row keeps one slot more for a group of
  // groupCount things (none unless groupCount is 0 ... 10).
  void addBoxes(LayerWithOnClickHandler* layer, int upperCount, int lowerCount, int groupCount);
  // Speaks number and pulses the tapped node, unless it still pulses.
  OnClickHandler* createHandlerForNumber(int number);
  // Makes area a zone from the bottom of label to the top of group and returns a handler
  // that speaks number and pulses both, unless the group still pulses.
  OnClickHandler* createHandlerForArea(int number, engine::Node* area, engine::Node* group, engine::Node* label);

  static constexpr int kNoGroup = -1;

 private:
  void addDozenAtPosition(LayerWithOnClickHandler* layer, float x, float y, int count, float widthShare,
                          float labelScale, float labelY);
  void addBoxAtPosition(LayerWithOnClickHandler* layer, float x, float y);
  void createTotal(LayerWithOnClickHandler* layer);
  void createTotalNumber(LayerWithOnClickHandler* layer, const std::string& text);
  // Jumps to the first slide of link linkIndex's ten, unless it is on show or a move runs.
  OnClickHandler* createHandlerForLink(int linkIndex);

  engine::Size visibleSize;
  tagElement element;  // the kind of thing of every slide of this visit
  Slider* slider;
  QuickLinkNumbersPanel* quickLinkPanel;
};
