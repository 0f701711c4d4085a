/*
 * Keeps two maps keyed by screen tag, one of factories and one of picture lists, each built on
 * first use and shared by the whole program.
 */
#include "core/ScreenTable.h"

#include "core/AbstractGameLayer.h"

#include <map>

#include "core/AbstractGameLayer.h"

namespace ScreenTable {
namespace {

std::map<int, Factory>& factories() {
  static std::map<int, Factory> table;
  return table;
}

std::map<int, std::vector<std::string>>& pictureLists() {
  static std::map<int, std::vector<std::string>> lists;
  return lists;
}

}  // namespace

void setPictures(int tag, std::vector<std::string> pictures) { pictureLists()[tag] = std::move(pictures); }

const std::vector<std::string>& pictures(int tag) {
  // Static because a reference to it is returned; a reference to a listed entry lasts until clear.
  static const std::vector<std::string> none;
  auto found = pictureLists().find(tag);
  return found == pictureLists().end() ? none : found->second;
}

void setFactory(int tag, Factory factory) {
  if (factory) {
    factories()[tag] = std::move(factory);
  } else {
    factories().erase(tag);
  }
}

// The learning tags 1771 to 1776 have no gaps, so a range test is enough; a section tag outside
// that range would not count as play.
bool isPlayScreen(int tag) { return tag == kGameHost || (tag >= kLearnNumbers && tag <= kLearnCompare); }

AbstractGameLayer* create(int tag) {
  auto found = factories().find(tag);
  AbstractGameLayer* screen = found == factories().end() ? nullptr : found->second();
  if (screen) screen->setScreenTag(tag);
  return screen;
}

bool has(int tag) { return factories().count(tag) > 0; }

void clear() {
  factories().clear();
  pictureLists().clear();
}

}  // namespace ScreenTable
