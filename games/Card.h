#pragma once
// A memory card of the find-the-pair task: it lies face down and turns over when
// tapped. Two face-up cards of the same number stay open; two different ones turn back.
// The pair state of the running game (the card waiting for its partner, the pairs found)
// is shared by all cards and starts empty with every new game.

#include <string>

#include "engine/Object.h"
#include "games/SignCard.h"

class Card : public SignCard {
 public:
  // Posted with the card of the last pair as the object when all pairs are found.
  static constexpr const char* kGameFindPairFinish = "game find pair finish";
  static constexpr int kPairsInGame = 6;  // in a game of the full range

  static Card* create(const char* sign, int value);
  ~Card() override;

  bool initWithImage(const char* sign, int value);

  virtual std::string getCardSign();
  virtual void setCardSign(std::string sign);
  virtual SignCard* getBackCard();
  virtual void setBackCard(SignCard* card);
  virtual bool getIsRotating();
  virtual void setIsRotating(bool rotating);
  virtual bool getIsInitialized();
  virtual void setIsInitialized(bool initialized);
  virtual int getValue();
  virtual void setValue(int value);

  // Face up if it showed its back, face down otherwise.
  void swapView();
  // Turns over (0.4 s), unless it is busy.
  void rotate();
  // Waits 0.35 s, so the child sees both faces, then turns face down.
  void rotateBack();
  // After a turn: a face-up card waits for a partner, makes a pair with it, or both turn back.
  void rotationEnd();
  std::string getSoundNameFromNumber(const std::string& number);

  // Forgets the waiting card and the pairs counted: a new game of pairs pairs begins.
  static void resetPairState(int pairs = kPairsInGame);
  static Card* getRotatedCard() { return rotatedCard; }

 private:
  void turn(float delaySeconds);

  // Weak: a card that dies while it waits takes itself out (see the destructor).
  static Card* rotatedCard;  // the face-up card waiting for its partner
  static int counter;        // pairs found in the running game
  static int pairsInGame;    // pairs the running game has

  std::string cardSign;                  // the number on the face, in decimal
  engine::RefPtr<SignCard> backCard;     // a face-down card kept beside this one; never shown
  bool isRotating = false;               // turning, waiting face up, or found for good
  bool isInitialized = false;
  int value = 0;                         // the two cards of a pair share it
};
