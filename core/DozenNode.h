#pragma once
// Up to ten pictures of one kind of counting thing in rows of five, each item in a colour
// of its own drawn from the element's pictures. The upper row fills first. Not compact,
// the node always has the size of a full ten (empty cells where items are missing);
// compact, a count up to five is a single row as long as the count.

#include "core/Utils.h"
#include "engine/Node.h"

class DozenNode : public engine::Node {
 public:
  static constexpr float kItemGap = 20;  // added to an item's width and height for its cell
  static constexpr int kRowLength = 5;

  static DozenNode* create(tagElement element, int count, bool compact);
  // Compact, in rows of rowLength with itemGap between the items (the upper rows fill first,
  // a short last row is centred): a few large things that stay together in a narrow column.
  static DozenNode* createInRowsOf(tagElement element, int count, int rowLength, float itemGap = kItemGap);
  static DozenNode* create(tagElement element, int count);  // not compact
  static DozenNode* create(tagElement element);             // a full ten

  // Lays the items out; a count of 0 or less leaves the node empty, of size (0, 0), and
  // a count above ten shows ten. False only when the node itself cannot be made.
  bool initWithElement(tagElement element, int count, bool compact);
  bool initInRows(tagElement element, int count, int rowLength, float itemGap);
};
