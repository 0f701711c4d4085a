#pragma once
// The digit picture of trace the digit with its hidden target cells laid along the
// digit's strokes. The card ticks a target off when a finger passes near it.

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "games/DrawDigitDestinationPoint.h"

// The values 0 to 8 stand for the digits 1 to 9, the value 9 for the digit 0.
enum class DigitType { One = 0, Two, Three, Four, Five, Six, Seven, Eight, Nine, Zero };

class DrawDigitCard : public engine::Sprite {
 public:
  static constexpr int kDigitTypeCount = 10;
  static constexpr float kTouchSize = 30;  // the square around the finger

  static DigitType getRandomDigit();
  static DrawDigitCard* create(DigitType type);
  bool initWithType(DigitType type);

  void fillDestinationPointsForOne();
  void fillDestinationPointsForTwo();
  void fillDestinationPointsForThree();
  void fillDestinationPointsForFour();
  void fillDestinationPointsForFive();
  void fillDestinationPointsForSix();
  void fillDestinationPointsForSeven();
  void fillDestinationPointsForEight();
  void fillDestinationPointsForNine();
  void fillDestinationPointsForZero();

  // Ticks off at most one target near position (in the scene's coordinates); true once
  // every target is ticked off.
  bool checkPoint(engine::Vec2 position);
  bool checkAllDestinationPoints();

  DigitType getDigitType() const { return digitType; }
  const engine::RefVector<DrawDigitDestinationPoint>& getDestinationPoints() const { return destinationPoints; }

 private:
  void fillDestinationPoints(DigitType type);

  DigitType digitType = DigitType::One;
  engine::RefVector<DrawDigitDestinationPoint> destinationPoints;  // in creation order
  bool allPointsChecked = false;
};
