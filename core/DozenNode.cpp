/*
 * Lays out randomly picked pictures of one element as a grid of child sprites, in rows of five or
 * of a chosen length. The factories hand their arguments to one of two init methods, which place
 * each item by its lower left corner and take the node's size from the first picture that loads.
 */
#include "core/DozenNode.h"

#include <algorithm>

#include "core/Random.h"
#include "engine/Sprite.h"

DozenNode* DozenNode::create(tagElement element, int count, bool compact) {
  return engine::makeAutoreleasedWith<DozenNode>(&DozenNode::initWithElement, std::move(element), count, compact);
}

DozenNode* DozenNode::create(tagElement element, int count) { return create(std::move(element), count, false); }

DozenNode* DozenNode::create(tagElement element) { return create(std::move(element), 2 * kRowLength, false); }

bool DozenNode::initWithElement(tagElement element, int count, bool compact) {
  if (!engine::Node::init()) return false;
  if (count <= 0 || element.images.empty()) return true;

  // The grid itself caps the count at ten. Compact, 3 gives one row of three cells; 7 gives two
  // rows of five, the lower one holding two items at the left.
  int rows = 2, perRow = kRowLength;
  if (compact) {
    rows = count <= kRowLength ? 1 : 2;
    perRow = count <= kRowLength ? count : kRowLength;
  }
  int placed = 0;
  for (int row = rows - 1; row >= 0 && placed < count; --row) {
    for (int column = 0; column < perRow && placed < count; ++column, ++placed) {
      const long pick = Random::below(static_cast<long>(element.images.size()));
      engine::Sprite* item = engine::Sprite::create(element.images[static_cast<size_t>(pick)]);
      // A picture that fails to load still uses up its cell, since continue runs the loop's
      // increments.
      if (!item) continue;
      const engine::Size size = item->contentSize();
      item->setAnchor(engine::Vec2(0, 0));
      item->setPosition(engine::Vec2((size.width + kItemGap) * column, (size.height + kItemGap) * row));
      // The node takes its size from the first item: an element's pictures share one size.
      if (contentSize() == engine::Size()) {
        setContentSize(engine::Size((size.width + kItemGap) * perRow, (size.height + kItemGap) * rows));
      }
      addChild(item);
    }
  }
  return true;
}

DozenNode* DozenNode::createInRowsOf(tagElement element, int count, int rowLength, float itemGap) {
  return engine::makeAutoreleasedWith<DozenNode>(&DozenNode::initInRows, std::move(element), count, rowLength, itemGap);
}

bool DozenNode::initInRows(tagElement element, int count, int rowLength, float itemGap) {
  if (!engine::Node::init()) return false;
  if (count <= 0 || rowLength <= 0 || element.images.empty()) return true;
  count = std::min(count, 2 * kRowLength);
  const int perRow = std::min(count, rowLength);
  // Rounds up: 7 items in rows of 3 need (7 + 2) / 3 = 3 rows.
  const int rows = (count + rowLength - 1) / rowLength;
  for (int placed = 0; placed < count; ++placed) {
    const long pick = Random::below(static_cast<long>(element.images.size()));
    engine::Sprite* item = engine::Sprite::create(element.images[static_cast<size_t>(pick)]);
    if (!item) continue;
    const engine::Size size = item->contentSize();
    const int row = placed / rowLength, column = placed % rowLength;
    const int inRow = std::min(rowLength, count - row * rowLength);
    // Centres a short row: with 7 in rows of 3 the last row holds one item, moved right by 0.5 *
    // (3 - 1) = 1 cell; full rows get no shift.
    const float shift = 0.5f * static_cast<float>(perRow - inRow) * (size.width + itemGap);
    item->setAnchor(engine::Vec2(0, 0));
    item->setPosition(engine::Vec2(shift + (size.width + itemGap) * column, (size.height + itemGap) * (rows - 1 - row)));
    if (contentSize() == engine::Size()) {
      setContentSize(engine::Size((size.width + itemGap) * perRow, (size.height + itemGap) * rows));
    }
    addChild(item);
  }
  return true;
}
