#pragma once
// Pieces that the tens and the two-digit numbers slides share: the pulse that answers a
// tap, the bar above a slide's total, the numerals, and whole-unit placing.

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Action;
class Label;
class Sprite;
}  // namespace engine

class CountingSlidePieces {
 public:
  // The in-game menu's tab covers the top-left corner of every slide down to a little
  // above this share of the height: things kept below it are never hidden by it.
  static constexpr float kFreeTop = 0.8f;
  // The tab is square: it reaches as far right as this share of the height.
  static constexpr float kMenuTabWidth = 0.2f;

  // How far right a slide's boxes move together so that the first of count boxes in
  // equal slots across the middle 80 % of the width keeps clear of the menu's tab: 0
  // wherever the slots leave it room, as on every screen of 5:3 and wider.
  static float boxRowShift(engine::Size visible, int count);

  // A scale by 1.2 over 0.35 s and back (0.7 s in all); a new action on every call.
  static engine::Action* pulse();
  // The bar "learn.dozens/total.png", 0.9 of the visible width wide, at 39 % of its height.
  static engine::Sprite* createTotalBar(engine::Size visible);
  // A numeral in the card font, centred on position; null when it cannot be made.
  static engine::Label* createNumberLabel(const std::string& text, float scale, engine::Vec2 position);
  // A point cut to whole design units (toward zero), as counting blocks are placed.
  static engine::Vec2 wholeUnits(float x, float y);
  // The recording that speaks number, under the numbers folder.
  static std::string numberSound(int number);

  CountingSlidePieces() = delete;
};
