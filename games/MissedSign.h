#pragma once
// The missing-sign task: a row such as 7 ? 5 = 12 or 3 ? 18 with a question mark for
// one sign, and below it the signs < > + - = to drag onto the gap. Tapping a card
// speaks it; OK judges the sign in the gap.

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/RefVector.h"
#include "games/AbstractMiniGame.h"
#include "games/CardInfo.h"
#include "games/GameRow.h"
#include "games/SignCard.h"
#include "games/SignGap.h"
#include "games/TaskDraw.h"

class MissedSign : public AbstractMiniGame {
 public:
  // Node tags of the cards.
  static constexpr int kGapTag = 666;          // the question mark
  static constexpr int kRightAnswerTag = 667;  // the answer card with the missing sign
  static constexpr int kTaskCardTag = 668;     // numbers and "=" of the task row
  static constexpr int kOtherAnswerTag = 669;  // the answer cards with the other signs

  static MissedSign* create();

  void playTaskSound() override;
  const char* getDescriptionResource() override;
  engine::Vec2 praiseWorldPosition() const override;  // the answer's place
  void initGame() override;
  void onAcceptButtonClick(engine::Object* sender) override;
  void onCancelButtonClick(engine::Object* sender) override;

  // Lays out a new task of the given kind, replacing the cards of any task before.
  void startNewGame(MissedSignType type);
  // Lays count answer cards, list[first] onwards, into row.
  void addSigns(const std::vector<CardInfo>& list, GameRow row, int count, int first);
  std::vector<CardInfo> createTaskInfo(int a, int b, int c);  // a ? b = c
  std::vector<CardInfo> createTaskInfo(int a, int b);         // a ? b
  std::vector<std::string> getAllSigns();
  SignCard* getMovingCard(const engine::Touch& touch, engine::Vec2 point);
  SignCard* getClickedCard(const engine::Touch& touch, engine::Vec2 point);
  void translateCardToRightPlace(SignCard* card);
  void translateCardBack(SignCard* card);
  std::string getSoundNameFromSign(const std::string& text);  // empty: no sound
  std::string getSoundNameFromNumber(const std::string& text);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  // The system took the pointer away: the card is let go where the finger was last, not
  // left stranded under a finger that is gone.
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  void pressCard(SignCard* card);
  void releaseCard(SignCard* card);
  void dropSelectedCard();
  static void playCardSound(const std::string& name);

  engine::RefVector<SignCard> movingCards;   // answer cards, in layout order
  engine::RefVector<SignCard> clickedCards;  // task row cards except the question mark
  // The question mark and the answer card on it. A wrong sign stays there on OK, for the
  // child to think again and change it.
  SignGap gap{*this, SignGap::WrongSign::Stays,
              {[this](SignCard* card) { translateCardToRightPlace(card); },
               [this](SignCard* card) { translateCardBack(card); }}};
  SignCard* selectedCard = nullptr;  // the answer card under the finger
  SignCard* clickedCard = nullptr;   // the task card under the finger
  GameRow fieldRow;
  GameRow taskRow;
  GameRow firstAnswerRow;
  GameRow secondAnswerRow;
  engine::Size cardSize;
  float rowMargin = 0;    // centres the task row; the answer rows keep it
  float cardSpacing = 0;
  float normalScale = 1;
  float pressedScale = 1;
  bool isTap = false;     // the touch has dragged nothing and is still on its card
  std::string rightSign;
};
