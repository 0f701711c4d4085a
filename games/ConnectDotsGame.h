#pragma once
// The connect-the-dots task: 9 to 16 numbered dots that the child joins in order with one
// finger, starting on dot 1. Each reached dot is joined to the one before by a thick line,
// a rubber band follows the finger, and the outline closes back to dot 1 after the last
// dot. Then the picture the dots outline fades in, the lines vanish and OK flickers.

#include <optional>

#include "engine/DrawNode.h"
#include "engine/Input.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "games/AbstractMiniGame.h"
#include "games/ConnectDotsPoint.h"

class ConnectDotsGame : public AbstractMiniGame {
 public:
  enum class AnimalType {
    Delphin = 0, Dragonfly = 1, Hedgehog = 2, Korowa = 3, Mushroom = 4,
    Obezyana = 5, Parrot = 6, Pear = 7, Slonik = 8, Snail = 9,
  };
  static constexpr int kAnimalTypeCount = 10;
  // Each picture has a margin of this many grid cells on every side, so an outline
  // through dots that lie a little outside the grid still fits in the picture.
  static constexpr float kGridMargin = 2;
  static constexpr float kTouchSize = 30;      // the finger's square, up and right of it
  // The yellow dot under each number, its radius a share of the screen's height: 48 px
  // across or more on the smallest screen.
  static constexpr float kDotShare = 0.059f;
  static constexpr int kNextDotMarkerTag = 1606;  // the ring round the dot to reach next
  static constexpr float kLineHalfWidth = 5;

  static ConnectDotsGame* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;  // none: the task is only spoken
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  // Replaces the dots and the picture with those of another picture.
  void showPicture(AnimalType type);
  void fillDelphinPointsArray();
  void fillDragonflyPointsArray();
  void fillHedgehogPointsArray();
  void fillKorowaPointsArray();
  void fillMushroomPointsArray();
  void fillObezyanaPointsArray();
  void fillParrotPointsArray();
  void fillPearPointsArray();
  void fillSlonikPointsArray();
  void fillSnailPointsArray();

  // One grid cell in the game's units: the picture is 25 x 15 cells (landscape) or
  // 15 x 25 (portrait) inside its margin.
  engine::Size getCellSizeForDestinationPicture25And15HOrW() const;
  // A grid point (0, 0 at the lower-left corner of the grid) in the game's coordinates.
  engine::Vec2 getRealPointFromAbstractPoint(float x, float y) const;
  void addConnectPointToScreenByPoint(float x, float y, int number);

  // Reaches dot 1 when the finger's square meets it; true once the drawing has started.
  bool isGameStart(engine::Rect touchRect);
  // Reaches the next dot when the finger's square meets it: one dot per touch event.
  void checkPointsForTouch(const engine::Touch& touch);
  void drawCurPoint(engine::Vec2 from, engine::Vec2 to);
  void hideLines(float);
  void showDestinationPicture();
  // Rebuilds the lines and dots; runs before every frame is drawn.
  void drawLines();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  const engine::RefVector<ConnectDotsPoint>& getPoints() const { return pointsArray; }
  bool isGameFinished() const { return gameFinished; }
  engine::Sprite* getDestinationPicture() const { return destinationPicture; }

 private:
  void fillPicture(AnimalType type);
  engine::Rect touchRectAt(const engine::Touch& touch) const;
  void finishGame();
  float dotRadius() const { return kDotShare * visibleSize.height; }
  // Rings the first dot not yet reached (dot 1 at the start), pulsing as it moves there.
  void markNextDot();

  engine::RefVector<ConnectDotsPoint> pointsArray;  // dot 1 first; also children of the game
  engine::DrawNode* drawingNode = nullptr;          // child, beneath the picture and the dots
  engine::DrawNode* nextDotMarker = nullptr;        // child, above the drawing: the next dot, ringed
  ConnectDotsPoint* markedDot = nullptr;            // the dot the ring is round
  engine::Color4 lineColor;
  engine::Color4 pointColor;
  std::optional<engine::Touch> currentTouch;        // the finger being followed
  engine::Sprite* destinationPicture = nullptr;     // child, transparent until the end
  bool gameFinished = false;

  // What the lines were last drawn from: an unchanged drawing is not rebuilt, so a still
  // screen is not drawn anew every frame.
  struct DrawnState {
    size_t reached = 0;
    bool fingerDown = false;
    engine::Vec2 finger;
    float lineAlpha = 0;
    bool finished = false;
    bool operator==(const DrawnState& o) const {
      return reached == o.reached && fingerDown == o.fingerDown && finger.x == o.finger.x &&
             finger.y == o.finger.y && lineAlpha == o.lineAlpha && finished == o.finished;
    }
  };
  std::optional<DrawnState> drawnState;
};
