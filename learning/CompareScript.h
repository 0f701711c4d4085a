#pragma once
// Reads a comparison aloud: the first number, "is more than" or "is less than", the
// second number, pulsing the group or sign each belongs to. Timeline when every word is
// shorter than its part: 0, 1.3, 2.6 s, stop at 3.9 s.

#include "learning/OperationScript.h"

class CompareScript : public OperationScript {
 public:
  static CompareScript* create();  // the caller owns one reference, given up by stop()
  bool init();
};
