#pragma once
// The question that stands between a child and the page of other programs: three
// numbers written out as words ("seven, two, nine") to be tapped in that order on a
// shuffled pad of the digits 1 to 9. A grown-up reads it and passes in a few seconds;
// a child who cannot read, or taps at random, does not: a wrong key or a tap beside
// the card ends it. Nothing is spoken, since a spoken question answers itself.

#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class ImageButton;
}  // namespace engine

class ParentalGate : public engine::Layer {
 public:
  // Called once, with true when the grown-up passed and false when the gate was failed
  // or left; the gate is still on screen then, and the caller removes it.
  using Outcome = std::function<void(bool passed)>;
  static ParentalGate* create(Outcome outcome);
  bool init(Outcome outcome);
  using engine::Layer::init;

  // Ends the gate as failed (the Back key, or a tap that is not the next number).
  void fail();

  static constexpr int kNumbersAsked = 3;
  static constexpr int kKeyTagBase = 2200;  // key for digit d has tag kKeyTagBase + d

 private:
  void keyTapped(engine::ImageButton* key);
  void decide(bool passed);
  // "seven, two, nine" in the language of the string table.
  std::string writtenSequence() const;

  std::vector<int> asked;  // the digits to tap, in order
  size_t nextAsked = 0;
  bool decided = false;
  Outcome outcome;
  engine::Node* card = nullptr;  // child; taps beside it end the gate
};
