#pragma once
// Reads an addition or subtraction aloud: the first number, the sign, the second number,
// "equals", the result, pulsing the things on the slide that each word belongs to.
// Timeline when every word is shorter than its part: 0, 1.3, 2.6, 3.9, 5.2 s, stop at 6.5 s.

#include "learning/OperationScript.h"

class AdditionScript : public OperationScript {
 public:
  static AdditionScript* create();  // the caller owns one reference, given up by stop()
  bool init();

  void addEqual(engine::Node* node);
  void addEqual(engine::Node* node, engine::Node* node2);
  void addSum(engine::Node* node);
  void addSum(engine::Node* node, engine::Node* node2);

  void setSumItemsSound(int number);

 private:
  enum PartIndex : size_t { kEqual = kOpeningParts, kSum, kPartCount };
};
