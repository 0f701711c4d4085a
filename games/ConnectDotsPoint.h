#pragma once
// One numbered dot of the connect-the-dots task. Its position is the dot's place; the
// number sits centred on it, dark until the child's line reaches the dot, faded after.

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Node.h"

class ConnectDotsPoint : public engine::Node {
 public:
  static ConnectDotsPoint* create(float x, float y, int number);
  bool initWithStartPoint(float x, float y, int number);

  void addNumberToScreen();
  bool isCheck() const { return check; }
  // Reaching a dot fades its number.
  void setCheck(bool reached);
  int getNumber() const { return number; }
  // Where a finger counts as on the dot: from its place up and to the right, as large
  // as the number's label.
  engine::Rect getRectOfNumber() const;

 private:
  bool check = false;
  int number = 0;
  std::string numberString;
  engine::Label* numberLabel = nullptr;         // child while the dot is unreached
  engine::Label* reachedNumberLabel = nullptr;  // child once it is reached
};
