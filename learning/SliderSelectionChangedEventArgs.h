#pragma once
// A change of slide is complete: position is the slide now current.

#include "learning/SliderEventArgs.h"

class SliderSelectionChangedEventArgs : public SliderEventArgs {
 public:
  explicit SliderSelectionChangedEventArgs(int current) : position(current) {}

  int position;
};
