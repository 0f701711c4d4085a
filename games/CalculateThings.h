#pragma once
// The count-the-things task: up to nineteen things of one kind in counting blocks above,
// five number cards below. The child taps the card with the number of things (each tap
// speaks the number) and presses OK.

#include <vector>

#include "core/Utils.h"
#include "engine/Input.h"
#include "games/AbstractMiniGame.h"
#include "games/SignCard.h"

class CalculateThings : public AbstractMiniGame {
 public:
  static CalculateThings* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;
  engine::Vec2 praiseWorldPosition() const override;  // the answer's place
  static constexpr const char* kEmptyBasketPicture = "games/empty_basket.png";  // shown for 0 things
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  std::string getSoundNameFromNumber(const std::string& text);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void addThings();
  void select(SignCard* card);
  void wiggle(SignCard* card);

  tagElement element;                // the kind of thing to count
  int rightNumber = 0;               // how many things are shown: 0 .. 19
  std::vector<int> wrongNumbers;     // five, all different; the first four after shuffling are shown
  std::vector<SignCard*> cards;      // the five number cards, left to right; children of the layer
  SignCard* rightCard = nullptr;     // the card showing rightNumber
  SignCard* selectedCard = nullptr;  // the card chosen last
  float normalScale = 1;
  float selectedScale = 1;
};
