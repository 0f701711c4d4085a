#pragma once
// The tile most mini-games show: a number, a sign, a question mark standing for a gap, or
// the blank back of a memory card. It holds no touch logic of its own; the owning game
// drags it with moveByDragStep and sends it home through the places its drag state keeps.

#include <string>
#include <utility>

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "games/DragState.h"

// What a card shows; it picks the background picture and how high the label sits.
enum class SignedCardType { Number = 0, Sign = 1, Question = 2, Back = 3 };

class SignCard : public engine::Node {
 public:
  static SignCard* create(SignedCardType type, std::string text);
  static SignCard* create();  // the question mark of a gap

  // Builds the background and its label anew; also the way a card changes face.
  bool initWithType(SignedCardType type, std::string text);

  // The drag: the finger's previous point, where an undone drag goes back to, and home.
  engine::Vec2 getTransitionPoint() const { return drag.fingerPoint; }
  void setTransitionPoint(engine::Vec2 point) { drag.fingerPoint = point; }
  engine::Vec2 getLastPosition() const { return drag.before; }
  void setLastPosition(engine::Vec2 point) { drag.before = point; }
  engine::Vec2 getFirstPoint() const { return drag.home; }
  void setFirstPoint(engine::Vec2 point) { drag.home = point; }
  bool getContainAnswer() const { return containAnswer; }
  void setContainAnswer(bool contains) { containAnswer = contains; }
  const std::string& getSoundName() const { return soundName; }
  void setSoundName(std::string name) { soundName = std::move(name); }
  // Shows something else in place; position, scale, anchor, tag and drag state stay.
  void setSignedCardType(SignedCardType type, std::string text);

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
  DragState drag;
  bool containAnswer = false;
  std::string soundName;
  SignedCardType signedCardType = SignedCardType::Question;
  std::string text;
};
