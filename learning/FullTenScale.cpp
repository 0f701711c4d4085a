/*
 * Derives the size of one cell from the group's size and count, then fits a block of full rows,
 * two high, into the box.
 */
#include "learning/FullTenScale.h"

#include <algorithm>

#include "core/DozenNode.h"
#include "engine/Node.h"

namespace FullTenScale {

float fit(const engine::Node* group, int count, engine::Size box) {
  const engine::Size size = group ? group->contentSize() : engine::Size();
  // Also keeps the divisions below from a zero divisor.
  if (count <= 0 || size.width <= 0 || size.height <= 0) return 1;
  const int perRow = std::min(count, DozenNode::kRowLength);
  const int rows = count > DozenNode::kRowLength ? 2 : 1;
  // Three things 90 wide have cells of 30, so a full row is 150.
  const float tenWidth = size.width / static_cast<float>(perRow) * DozenNode::kRowLength;
  const float tenHeight = size.height / static_cast<float>(rows) * 2;
  return std::min(box.width / tenWidth, box.height / tenHeight);
}

}  // namespace FullTenScale
