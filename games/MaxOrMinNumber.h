#pragma once
// The compare-numbers task: two numbers from 0 to 99 with a question mark between them,
// and below them the signs < > = to drag onto the question mark. Tapping a number speaks
// it, a sign dropped on the question mark speaks itself, and OK judges the sign there.

#include <string>
#include <vector>

#include "engine/Input.h"
#include "games/AbstractMiniGame.h"
#include "games/MaxOrMinNumberSignCard.h"
#include "games/SignGap.h"

class MaxOrMinNumber : public AbstractMiniGame {
 public:
  static MaxOrMinNumber* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;
  engine::Vec2 praiseWorldPosition() const override;  // the answer's place
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  // "signs/" + a sign card's sound name + ".mp3".
  std::string getSoundNameFromNumber(const std::string& text);
  // The topmost sign card under point (the last of the list), kept as the held card.
  MaxOrMinNumberSignCard* setSelectedCard(engine::Vec2 point);
  // The number card under point, if any.
  MaxOrMinNumberSignCard* setSelectedNumberCard(engine::Vec2 point);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  // The system took the pointer away: the held sign is let go where the finger was last.
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  MaxOrMinNumberSignCard* addCard(SignedCardType type, const std::string& text, engine::Vec2 position);
  // Back to its place in the lower row.
  void sendHome(SignCard* card);
  void moveTo(SignCard* card, engine::Vec2 where, float seconds);

  MaxOrMinNumberSignCard* selectedCard = nullptr;       // the sign under the finger
  std::vector<MaxOrMinNumberSignCard*> signCards;       // "<", ">", "=": children of the layer
  // The question mark and the sign on (or flying onto) it. A wrong sign goes home on OK.
  SignGap gap{*this, SignGap::WrongSign::GoesHome,
              {[this](SignCard* card) { moveTo(card, gap.questionMark()->position(), 0.2f); },
               [this](SignCard* card) { sendHome(card); }}};
  MaxOrMinNumberSignCard* leftNumberCard = nullptr;
  MaxOrMinNumberSignCard* rightNumberCard = nullptr;
  std::string rightSign;                                // the sign that makes the comparison true
};
