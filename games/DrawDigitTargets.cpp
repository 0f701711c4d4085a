/*
 * Holds the target cells of the ten digit pictures in one constant table, built on the first call
 * and returned by reference.
 */
#include "games/DrawDigitTargets.h"

// One line a digit; tools/art/game_draw_digit.py parses these lines.
const std::vector<DrawDigitPicture>& drawDigitPictures() {
  // Rows are found by DigitType value, not by their digit field: digit 1 is at index 0 and digit 0
  // comes last, at index 9. An entry is a cell's lower-left corner, so it must leave a whole cell
  // of room: the largest x here is 14 of 15 columns and the largest y 23.5 of 25 rows.
  static const std::vector<DrawDigitPicture> pictures = {
      {1, "games/drawDigit/01_number_white.png", {{1, 15.5f}, {12.5f, 0}, {12.5f, 9}, {8, 20}, {12.5f, 18}, {12.5f, 23}}},
      {2, "games/drawDigit/02_number_white.png", {{1.3f, 16}, {8, 0}, {12.5f, 0}, {8.5f, 9}, {12.5f, 18}, {9, 22.5f}, {3, 21}, {1, 0}}},
      {3, "games/drawDigit/03_number_white.png", {{2, 21.5f}, {8, 1.5f}, {12.5f, 9}, {6, 13}, {12, 18}, {9, 22.5f}, {0, 4}}},
      {4, "games/drawDigit/04_number_white.png", {{2.5f, 16}, {10.5f, 1}, {11.7f, 8.5f}, {1, 8.5f}, {13, 18}, {4, 22}}},
      {5, "games/drawDigit/05_number_white.png", {{2.5f, 17}, {0.5f, 1.5f}, {13, 7}, {8, 13.5f}, {9, 22}}},
      {6, "games/drawDigit/06_number_white.png", {{1.5f, 16}, {10, 2}, {14, 9}, {1, 9}, {13, 20}, {9, 15}}},
      {7, "games/drawDigit/07_number_white.png", {{1, 22.5f}, {13, 22.5f}, {9, 13}, {4, 2.5f}}},
      {8, "games/drawDigit/08_number_white.png", {{7, 1.3f}, {13, 6}, {1, 7}, {7, 12.5f}, {2, 18}, {12.5f, 19}, {7, 23.5f}}},
      {9, "games/drawDigit/09_number_white.png", {{0.8f, 16}, {8, 1.5f}, {12.5f, 9}, {8, 9}, {13, 18}, {9, 22.5f}, {3, 21}, {3, 2.5f}}},
      {0, "games/drawDigit/00_number_white.png", {{1.5f, 16}, {8, 1.5f}, {12.5f, 9}, {1.5f, 9}, {12, 18}, {9, 22.5f}, {4, 21}, {4, 2.5f}}},
  };
  return pictures;
}
