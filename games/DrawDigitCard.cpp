/*
 * Shows one digit picture and decides when a finger has been over all of its target cells.
 * Creation sets the picture, centres the card on the visible screen and builds the targets from
 * the table row of the digit. After that checkPoint takes one finger position at a time, turns it
 * into the card's own coordinates and ticks off a target there. The finished state is remembered,
 * so it stays true for the rest of the card's life.
 */
#include "games/DrawDigitCard.h"

#include <vector>

#include "core/Random.h"
#include "engine/Director.h"
#include "games/DrawDigitTargets.h"

namespace {

constexpr float kGridColumns = 15;
constexpr float kGridRows = 25;

}  // namespace

// Shuffles the values 0 to 9 and takes the first, so the result can be cast to DigitType without a
// range check.
DigitType DrawDigitCard::getRandomDigit() {
  std::vector<int> types;
  for (int i = 0; i < kDigitTypeCount; ++i) types.push_back(i);
  Random::shuffleFromFront(types);
  return static_cast<DigitType>(types.front());
}

DrawDigitCard* DrawDigitCard::create(DigitType type) {
  return engine::makeAutoreleasedWith<DrawDigitCard>(&DrawDigitCard::initWithType, type);
}

bool DrawDigitCard::initWithType(DigitType type) {
  if (!Sprite::init()) return false;
  digitType = type;
  allPointsChecked = false;
  destinationPoints.clear();
  // The enum value is the row index: DigitType::Zero is 9 and takes the tenth row. The picture
  // comes before the targets because their cell size is worked out from the card's content size.
  setPicture(drawDigitPictures().at(static_cast<size_t>(type)).file);
  setAnchor({0.5f, 0.5f});
  const engine::Size visible = engine::Director::shared().visibleSize();
  setPosition({0.5f * visible.width, 0.5f * visible.height});
  switch (type) {
    case DigitType::One: fillDestinationPointsForOne(); break;
    case DigitType::Two: fillDestinationPointsForTwo(); break;
    case DigitType::Three: fillDestinationPointsForThree(); break;
    case DigitType::Four: fillDestinationPointsForFour(); break;
    case DigitType::Five: fillDestinationPointsForFive(); break;
    case DigitType::Six: fillDestinationPointsForSix(); break;
    case DigitType::Seven: fillDestinationPointsForSeven(); break;
    case DigitType::Eight: fillDestinationPointsForEight(); break;
    case DigitType::Nine: fillDestinationPointsForNine(); break;
    case DigitType::Zero: fillDestinationPointsForZero(); break;
  }
  return true;
}

void DrawDigitCard::fillDestinationPointsForOne() { fillDestinationPoints(DigitType::One); }
void DrawDigitCard::fillDestinationPointsForTwo() { fillDestinationPoints(DigitType::Two); }
void DrawDigitCard::fillDestinationPointsForThree() { fillDestinationPoints(DigitType::Three); }
void DrawDigitCard::fillDestinationPointsForFour() { fillDestinationPoints(DigitType::Four); }
void DrawDigitCard::fillDestinationPointsForFive() { fillDestinationPoints(DigitType::Five); }
void DrawDigitCard::fillDestinationPointsForSix() { fillDestinationPoints(DigitType::Six); }
void DrawDigitCard::fillDestinationPointsForSeven() { fillDestinationPoints(DigitType::Seven); }
void DrawDigitCard::fillDestinationPointsForEight() { fillDestinationPoints(DigitType::Eight); }
void DrawDigitCard::fillDestinationPointsForNine() { fillDestinationPoints(DigitType::Nine); }
void DrawDigitCard::fillDestinationPointsForZero() { fillDestinationPoints(DigitType::Zero); }

// Splits the card into 15 x 25 cells and makes one target per table entry. On a card of 300 x 500
// units a cell is 20 x 20, so the entry (1, 15.5) covers the cell whose lower-left corner is (20,
// 310).
void DrawDigitCard::fillDestinationPoints(DigitType type) {
  // The card's box at scale 1 is its content size.
  const float cellWidth = contentSize().width / kGridColumns;
  const float cellHeight = contentSize().height / kGridRows;
  for (engine::Vec2 target : drawDigitPictures().at(static_cast<size_t>(type)).targets)
    destinationPoints.pushBack(DrawDigitDestinationPoint::create(target.x, target.y, cellWidth, cellHeight));
}

bool DrawDigitCard::checkPoint(engine::Vec2 position) {
  if (allPointsChecked) return true;
  const engine::Vec2 local = convertToLocal(position);
  // The finger counts as a square centred on its point, 15 units to each side, so a target is hit
  // before the point itself enters the cell.
  const engine::Rect touch(local.x - kTouchSize / 2, local.y - kTouchSize / 2, kTouchSize, kTouchSize);
  for (DrawDigitDestinationPoint* target : destinationPoints) {
    // Targets already ticked are passed over, so they cannot hide an unticked neighbour under the
    // same finger.
    if (target->isCheck() || !target->getPointRect().intersects(touch)) continue;
    target->setCheck(true);
    // Leaving at the first hit means that two targets under one finger need two calls.
    return checkAllDestinationPoints();
  }
  return false;
}

bool DrawDigitCard::checkAllDestinationPoints() {
  for (DrawDigitDestinationPoint* target : destinationPoints)
    if (!target->isCheck()) return false;
  allPointsChecked = true;
  return true;
}
