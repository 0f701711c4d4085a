#pragma once
// Reads a comparison aloud: the first number, "is more than" or "is less than", the
// second number, pulsing the group or sign each belongs to. Timeline when every word is
// shorter than its part: 0, 1.3, 2.6 s, stop at 3.9 s.

#include <string>

#include "learning/OperationScript.h"

class CompareScript : public OperationScript {
 public:
  static CompareScript* create();  // the caller owns one reference, given up by stop()
  bool init();

  void addFirst(engine::Node* node);
  void addFirst(engine::Node* node, engine::Node* node2);
  void addOperator(engine::Node* node);
  void addOperator(engine::Node* node, engine::Node* node2);
  void addSecond(engine::Node* node);
  void addSecond(engine::Node* node, engine::Node* node2);

  void setFirstItemsSound(int number);
  void setSecondItemsSound(int number);
  void setOperatorSound(const std::string& path);

 private:
  enum PartIndex : size_t { kFirst, kOperator, kSecond, kPartCount };
};
