/*
 * Turns four edges into size and centre; y grows upward, so height is top minus bottom.
 */
#include "games/GameRow.h"

void GameRow::calculateSize() {
  size = engine::Size(right - left, top - bottom);
  centerY = static_cast<float>(top - size.height * 0.5);
  centerX = static_cast<float>(right - size.width * 0.5);
}
