/*
 * Supplies the defaults of an adapter: the event operations do nothing, no pictures are announced,
 * and destruction empties the shared texture cache.
 */
#include "learning/SliderAdapter.h"

#include "engine/Texture.h"

SliderAdapter::~SliderAdapter() { engine::TextureCache::shared().removeAll(); }

void SliderAdapter::loaded(SliderEventArgs*) {}

void SliderAdapter::selectionChanged(SliderSelectionChangedEventArgs*) {}

void SliderAdapter::selectionChanging(SliderSelectionChangingEventArgs*) {}

std::vector<std::string> SliderAdapter::picturesOf(int) const { return {}; }
