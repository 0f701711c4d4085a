#include "learning/SliderAdapter.h"

// The section's pictures go with its scene, by the engine's cache rule.
SliderAdapter::~SliderAdapter() = default;

void SliderAdapter::loaded(SliderEventArgs*) {}

void SliderAdapter::selectionChanged(SliderSelectionChangedEventArgs*) {}

void SliderAdapter::selectionChanging(SliderSelectionChangingEventArgs*) {}

std::vector<std::string> SliderAdapter::picturesOf(int) const { return {}; }
