#pragma once
// The question that stands between a child and what only a grown-up should open: a
// product of two one-digit numbers written out in words ("seven times eight"), answered
// as digits on a pad (or the keyboard's digits), then the tick key. A first-grader cannot
// work it out, and nothing on the card says what to type. A wrong answer, or more digits
// than the answer can have, ends the gate; a tap beside the card or Back leaves it. Three
// wrong answers in a row lock every gate of the game for a minute. Nothing is spoken,
// since a spoken question helps a child who cannot read it.

#include <functional>
#include <string>

#include "engine/Input.h"
#include "engine/Layer.h"

namespace engine {
class ImageButton;
class Label;
}  // namespace engine

class ParentalGate : public engine::Layer {
 public:
  // Called once, with true when the grown-up passed and false when the gate was failed
  // or left; the gate is still on screen then, and the caller removes it.
  using Outcome = std::function<void(bool passed)>;
  // Null while the gates are locked.
  static ParentalGate* create(Outcome outcome);
  bool init(Outcome outcome);
  using engine::Layer::init;

  // Ends the gate as left, not answered (the Back key, a tap beside the card).
  void fail();

  // Three wrong answers in a row lock the gates for a minute of the frame clock.
  static bool isLocked();
  static double lockedSecondsLeft();
  // A launch starts with no failures and no lock.
  static void forgetFailures();

  static constexpr int kWrongAnswersBeforeLock = 3;
  static constexpr double kLockSeconds = 60;
  static constexpr size_t kLongestAnswer = 2;  // digits; every product asked has two
  static constexpr int kKeyTagBase = 2200;  // key for digit d has tag kKeyTagBase + d
  static constexpr int kEraseKeyTag = kKeyTagBase + 10;
  static constexpr int kEnterKeyTag = kKeyTagBase + 11;

  int firstFactor() const { return factors[0]; }
  int secondFactor() const { return factors[1]; }
  const std::string& typed() const { return answer; }

 private:
  void keyTapped(engine::ImageButton* key);
  void keyPressed(engine::Key key);
  void type(int digit);
  void erase();
  void enter();
  void decide(bool passed);
  void showAnswer();
  // "seven times eight" in the language of the string table.
  std::string writtenQuestion() const;

  int factors[2] = {0, 0};
  std::string answer;  // the digits typed so far
  bool decided = false;
  Outcome outcome;
  engine::Node* card = nullptr;           // child; taps beside it leave the gate
  engine::Label* answerLabel = nullptr;   // child of the card
};
