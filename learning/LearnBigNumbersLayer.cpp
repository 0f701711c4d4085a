#include "learning/LearnBigNumbersLayer.h"

#include "core/Settings.h"
#include "learning/LearnBigNumbersSliderAdapter.h"
#include "learning/QuickLinkNumbersPanel.h"
#include "learning/Slider.h"

LearnBigNumbersLayer* LearnBigNumbersLayer::create() { return engine::makeAutoreleased<LearnBigNumbersLayer>(); }

void LearnBigNumbersLayer::doInit() {
  auto shown = std::make_unique<Slider>(LearnBigNumbersSliderAdapter::kSlideCount);
  QuickLinkNumbersPanel* quickLinks = QuickLinkNumbersPanel::create();
  auto filling = std::make_unique<LearnBigNumbersSliderAdapter>(shown.get(), quickLinks);
  keepSlides(std::move(shown), std::move(filling));
  // The first slide is built (and dropped again) before the stored one; a stored value
  // that names no slide leaves the first on show.
  slider()->setAdapter(adapter());
  slider()->setPosition(Settings::getBigNumbersProgress());
  addSlidesAndMenu(true);
  if (quickLinks) addChild(quickLinks, 3);
}
