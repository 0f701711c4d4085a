#pragma once
// The trace-the-digit task: a large digit, 0 to 9, that the child paints over with a
// finger. A thick stroke follows the finger, and hidden target cells along the digit are
// ticked off wherever the finger passes, in any order and with any number of strokes.
// Once every target is ticked off OK flickers and counts as a right answer.

#include "engine/PaintNode.h"
#include "engine/Input.h"
#include "games/AbstractMiniGame.h"
#include "games/DrawDigitCard.h"

class DrawDigitGame : public AbstractMiniGame {
 public:
  static constexpr float kStrokeHalfWidth = 15;  // the paint is 30 units wide
  static constexpr float kPaintingInset = 30;    // no paint this near the game's edge

  static DrawDigitGame* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;  // none: the task is only spoken
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  // Replaces the digit and wipes the paint: a new task on the same frame.
  void showDigit(DigitType type);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  // A touch the system takes away ends the stroke where it was, as a lifted finger does;
  // nothing is painted or ticked at the point it reports.
  void onTouchCancelled(const engine::Touch& touch) override;

  DrawDigitCard* getDigitCard() const { return digitCard; }
  engine::PaintNode* getPaint() const { return drawingNode; }
  bool isGameFinished() const { return gameFinished; }

 private:
  // The game's on-screen box shrunk by the inset, in the scene's coordinates.
  engine::Rect paintingArea() const;
  void checkCard(const engine::Touch& touch);
  void paintStep(engine::Vec2 from, engine::Vec2 to);
  bool strokeUnderWay() const { return lastPoint.x != -1 && lastPoint.y != -1; }

  // Child beneath the card: the child's paint, kept as pixels so it may grow for as long
  // as the task lasts at the cost of one picture a frame.
  engine::PaintNode* drawingNode = nullptr;
  DrawDigitCard* digitCard = nullptr;       // child above the paint
  engine::Vec2 lastPoint{-1, -1};           // the stroke's end; (-1, -1): no stroke
  engine::Color4 lineColor;
  bool gameFinished = false;
};
