#pragma once
// A change of slide begins: position is the slide about to become current and
// previousPosition the one being left.

#include "learning/SliderSelectionChangedEventArgs.h"

class SliderSelectionChangingEventArgs : public SliderSelectionChangedEventArgs {
 public:
  SliderSelectionChangingEventArgs(int next, int previous)
      : SliderSelectionChangedEventArgs(next), previousPosition(previous) {}

  int previousPosition;
};
