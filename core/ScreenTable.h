#pragma once
// The one place where screens of different families find one another. Start-up fills it
// with a factory per screen; the menu opens a section or the game host by its tag, and
// every screen goes home through it, so no screen family includes another.

#include <functional>
#include <string>
#include <vector>

class AbstractGameLayer;

namespace ScreenTable {

// The tags of the screens a family opens without knowing them. Sections keep the tags
// of their menu buttons.
enum ScreenTag : int {
  kHome = 1,
  kGameHost = 2,
  kLearnNumbers = 1771,
  kLearnDozens = 1772,
  kLearnBigNumbers = 1773,
  kLearnAddition = 1774,
  kLearnSubtraction = 1775,
  kLearnCompare = 1776,
};

// The screens on which the child plays or learns: their time is play time.
bool isPlayScreen(int tag);

using Factory = std::function<AbstractGameLayer*()>;

// The pictures a screen shows whatever happens on it, so the screen before it can have
// them decoded ahead of need (engine::TextureCache::prefetch).
void setPictures(int tag, std::vector<std::string> pictures);
const std::vector<std::string>& pictures(int tag);  // empty when none were given

// Replaces the factory of tag; an empty factory removes it.
void setFactory(int tag, Factory factory);
// A fresh screen for tag, or null when none is registered or its factory fails. The
// screen knows the tag it was made for.
AbstractGameLayer* create(int tag);
bool has(int tag);
// Forgets every factory (tests start from an empty table).
void clear();

}  // namespace ScreenTable
