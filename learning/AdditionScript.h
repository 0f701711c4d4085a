#pragma once
// Reads an addition or subtraction aloud: the first number, the sign, the second number,
// "equals", the result, pulsing the things on the slide that each word belongs to.
// Timeline when every word is shorter than its part: 0, 1.3, 2.6, 3.9, 5.2 s, stop at 6.5 s.

#include <string>

#include "learning/OperationScript.h"

class AdditionScript : public OperationScript {
 public:
  static AdditionScript* create();  // the caller owns one reference, given up by stop()
  bool init();

  void addFirst(engine::Node* node);
  void addFirst(engine::Node* node, engine::Node* node2);
  void addOperator(engine::Node* node);
  void addOperator(engine::Node* node, engine::Node* node2);
  void addSecond(engine::Node* node);
  void addSecond(engine::Node* node, engine::Node* node2);
  void addEqual(engine::Node* node);
  void addEqual(engine::Node* node, engine::Node* node2);
  void addSum(engine::Node* node);
  void addSum(engine::Node* node, engine::Node* node2);

  void setFirstItemsSound(int number);
  void setSecondItemsSound(int number);
  void setSumItemsSound(int number);
  void setOperatorSound(const std::string& path);

 private:
  enum PartIndex : size_t { kFirst, kOperator, kSecond, kEqual, kSum, kPartCount };
};
