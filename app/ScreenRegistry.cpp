/*
 * Ties screen tags to the code that builds each screen, so that whoever opens a screen needs only
 * its tag. The launch calls this before the splash scene is run. Each factory is a lambda kept for
 * later, so registering builds no screen. Picture lists are separate entries under the same tags,
 * and the home screen's shelf goes through a hook of its own.
 */
#include "app/ScreenRegistry.h"

#include "core/MenuDecoration.h"
#include "core/ScreenTable.h"
#include "games/GameMapLayer.h"
#include "learning/LearnAdditionLayer.h"
#include "learning/LearnBigNumbersLayer.h"
#include "learning/LearnCompare.h"
#include "learning/LearnDozensLayer.h"
#include "learning/LearnNumbersLayer.h"
#include "learning/LearnSubtractionLayer.h"
#include "learning/SectionBackdrop.h"
#include "shelf/AppsShelf.h"
#include "shell/MenuLayer.h"

void registerScreens() {
  ScreenTable::setFactory(ScreenTable::kHome, [] { return MenuLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kGameHost, [] { return GameMapLayer::createWithRandomGame(); });
  // Unlike the factory above, which runs when the screen is wanted, this list is computed here, at
  // registration. The home tag gets a factory but no list.
  ScreenTable::setPictures(ScreenTable::kGameHost, GameMapLayer::framePictures());
  ScreenTable::setFactory(ScreenTable::kLearnNumbers, [] { return LearnNumbersLayer::create(); });
  ScreenTable::setPictures(ScreenTable::kLearnNumbers, LearnNumbersLayer::pictures());
  ScreenTable::setFactory(ScreenTable::kLearnDozens, [] { return LearnDozensLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kLearnBigNumbers, [] { return LearnBigNumbersLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kLearnAddition, [] { return LearnAdditionLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kLearnSubtraction, [] { return LearnSubtractionLayer::create(); });
  ScreenTable::setFactory(ScreenTable::kLearnCompare, [] { return LearnCompare::create(); });
  // The sections of slides stand on the games' faded scene: decoded while the child chooses.
  for (int tag : {ScreenTable::kLearnDozens, ScreenTable::kLearnBigNumbers, ScreenTable::kLearnAddition,
                  ScreenTable::kLearnSubtraction, ScreenTable::kLearnCompare})
    ScreenTable::setPictures(tag, {SectionBackdrop::kPicture});
  // The home screen carries the apps shelf.
  MenuDecoration::setFactory([](engine::Node* host) -> MenuDecoration* { return AppsShelf::createOnLayer(host); });
}
