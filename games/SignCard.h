#pragma once
// The tile most mini-games show: a number, a sign, a question mark standing for a gap, or
// the blank back of a memory card. It holds no touch logic of its own; the owning game
// drags it with moveByDragStep and sends it home through the positions it keeps.

#include <string>

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Node.h"

// What a card shows; it picks the background picture and how high the label sits.
enum class SignedCardType { Number = 0, Sign = 1, Question = 2, Back = 3 };

class SignCard : public engine::Node {
 public:
  static SignCard* create(SignedCardType type, std::string text);
  static SignCard* create();  // the question mark of a gap

  // Builds the background and its label anew; also the way a card changes face.
  bool initWithType(SignedCardType type, std::string text);

  virtual engine::Vec2 getTransitionPoint();
  virtual void setTransitionPoint(engine::Vec2 point);
  virtual engine::Vec2 getNextPosition();
  virtual void setNextPosition(engine::Vec2 point);
  virtual engine::Vec2 getLastPosition();
  virtual void setLastPosition(engine::Vec2 point);
  virtual const engine::Touch* getTouch();
  virtual void setTouch(const engine::Touch* touch);
  virtual bool getContainAnswer();
  virtual void setContainAnswer(bool containAnswer);
  virtual engine::Vec2 getFirstPoint();
  virtual void setFirstPoint(engine::Vec2 point);
  virtual std::string getSoundName();
  virtual void setSoundName(std::string soundName);
  // Shows something else in place; position, scale, anchor, tag and drag state stay.
  virtual void setSignedCardType(SignedCardType type, std::string text);

  // Keeps the drag state on the card: a card placed anywhere (also by a move action)
  // is picked up from where it now is.
  void setPosition(engine::Vec2 position) override;

  SignedCardType getSignedCardType() const { return signedCardType; }
  const std::string& getText() const { return text; }  // games compare cards by it

  // Half the card's width on its parent, scale included: how near an edge it may go.
  float radius() const;

  // The drag step every dragging game shares: follows the finger from the previous
  // touch point to touchPoint (both in the game layer's coordinates) and keeps the
  // card's centre at least radius() inside the visible area.
  void moveByDragStep(engine::Vec2 touchPoint, engine::Size visibleSize);

 private:
  engine::Vec2 transitionPoint;  // the previous drag point; follows the position
  engine::Vec2 nextPosition;     // where the last drag step put the card; follows the position
  engine::Vec2 lastPosition;     // where an undone drag sends the card
  const engine::Touch* touch = nullptr;  // weak: only compared by the game that set it
  bool containAnswer = false;
  engine::Vec2 firstPoint;       // home place for games that send cards home
  std::string soundName;
  SignedCardType signedCardType = SignedCardType::Question;
  std::string text;
};
