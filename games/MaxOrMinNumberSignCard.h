#pragma once
// A card of the compare-numbers task: one of the two numbers, the question mark between
// them, or a comparison sign the child drags home and away. It keeps its own home place,
// sound name and drag point beside the ones of the plain card.

#include <string>

#include "games/SignCard.h"

class MaxOrMinNumberSignCard : public SignCard {
 public:
  static MaxOrMinNumberSignCard* create(SignedCardType type, std::string text);

  bool initWithSignedType(SignedCardType type, std::string face);

  engine::Vec2 getTransitionPoint() override;
  void setTransitionPoint(engine::Vec2 point) override;
  engine::Vec2 getFirstPoint() override;
  void setFirstPoint(engine::Vec2 point) override;
  std::string getSoundName() override;
  void setSoundName(std::string soundName) override;
  // As for every card: placed anywhere, the drag goes on from where the card now is.
  void setPosition(engine::Vec2 position) override;

  virtual bool getCorrectAnswer();
  virtual void setCorrectAnswer(bool correctAnswer);
  virtual MaxOrMinNumberSignCard* getContainSignCard();
  virtual void setContainSignCard(MaxOrMinNumberSignCard* card);

 private:
  bool correctAnswer = false;
  engine::Vec2 transitionPoint;  // the previous drag point; follows the position
  engine::Vec2 firstPoint;       // home
  MaxOrMinNumberSignCard* containSignCard = nullptr;  // weak; no game sets it
  std::string soundName;         // a number's own text, or "less", "more", "equal"
};
