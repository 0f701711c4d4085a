#pragma once
// The find-the-pair task: twelve face-down cards in three rows of four hide the numbers
// 0 to 5, each twice. A tap turns a card over; a pair stays open and is spoken. Once all
// six pairs are found OK pulses, and OK is then a right answer.

#include "engine/Input.h"
#include "engine/RefVector.h"
#include "games/AbstractMiniGame.h"
#include "games/Card.h"

class FindPairLayer : public AbstractMiniGame {
 public:
  static FindPairLayer* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;
  // The observer of the cards' "all pairs found".
  void startFlickeringOk(engine::Object* sender);

  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  engine::RefVector<Card> cards;  // the twelve cards in layout order; also children of the layer
  bool allPairsFound = false;     // the last pair has turned over (it may still be shrinking)
};
