#include "app/ScreenRegistry.h"

#include "core/ScreenTable.h"
#include "games/GameMapLayer.h"
#include "shell/MenuLayer.h"

void registerScreens() {
  ScreenTable::setFactory(ScreenTable::kHome, [] { return MenuLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kGameHost, [] { return GameMapLayer::createWithRandomGame(); });
}
