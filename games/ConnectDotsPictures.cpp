/*
 * Holds the dots of ten connect-the-dots pictures in one constant table and hands it out by
 * reference. A row is a picture file with its dots, and both its place in the table and the order
 * of the dots in it carry meaning.
 */
#include "games/ConnectDotsPictures.h"

// One line a picture; tools/art/game_connect_dots.py parses these lines.
const std::vector<ConnectDotsPicture>& connectDotsPictures() {
  // Built on the first call and shared by all later ones. A row's index is the AnimalType value
  // while its file number is one higher, so Pear, value 7, is the eighth row, pear_8; a row
  // inserted in the middle would shift the ones after it. Dots may lie outside the grid, but by
  // less than the margin of 2 cells: dot 7 of the snail has x 26.5, which is 1.5 past the 25
  // columns.
  static const std::vector<ConnectDotsPicture> pictures = {
      {"games/connectDots/delphin_1.png", {{2.5f, 7.5f}, {-0.5f, 10}, {3, 13.5f}, {10, 15}, {14, 16}, {14.5f, 13.5f}, {22, 7}, {25.5f, 6}, {23.5f, 3.5f}, {24.2f, -0.5f}, {20.5f, 1.5f}, {16, 6}, {12, 6}, {11, 4}, {6, 6.5f}}},
      {"games/connectDots/dragonfly_2.png", {{-1, 8.5f}, {4.5f, 10}, {-1, 14.5f}, {1, 15.8f}, {10, 11.5f}, {12, 13}, {15, 12}, {15.5f, 10.5f}, {25, 11}, {25.5f, 9}, {20, 7.5f}, {24, 5}, {12, 5}, {8, -0.5f}, {6, 0.5f}, {8, 6}}},
      {"games/connectDots/hedgehog_3.png", {{-1, 8.5f}, {3, 14.5f}, {10, 16}, {18.5f, 13.5f}, {23, 11}, {23, 7.5f}, {25.5f, 7.5f}, {24.5f, 4}, {21, 2}, {20.5f, -0.5f}, {11.5f, 0}, {8, -0.7f}, {0, 3}}},
      {"games/connectDots/korowa_4.png", {{1.5f, 5}, {3, 12}, {6, 13.5f}, {14, 13}, {18, 15}, {20.5f, 14.5f}, {24, 15.5f}, {25, 8.5f}, {21.5f, 6}, {22.5f, 1.5f}, {16.5f, -0.5f}, {16, 4}, {10, 4.5f}, {10.5f, 0}, {3.5f, -0.5f}, {0, 2}}},
      {"games/connectDots/mushroom_5.png", {{2.5f, 8}, {-0.5f, 11}, {0, 20}, {3, 25}, {12, 25}, {15.5f, 18}, {15.5f, 12}, {12, 9}, {11, 0.5f}, {3.3f, 0.3f}}},
      {"games/connectDots/obezyana_6.png", {{1, 8}, {-0.5f, 15}, {3, 22}, {9, 25}, {16, 18.5f}, {13, 16.5f}, {12.5f, 2}, {4.5f, 0.5f}, {0.5f, 2}}},
      {"games/connectDots/parrot_7.png", {{2, 8}, {3, 15}, {1, 22}, {2.5f, 25}, {11.5f, 24.5f}, {16.5f, 21}, {14, 18}, {16, 13}, {13.5f, 7}, {4, 0}, {-1, 2}}},
      {"games/connectDots/pear_8.png", {{4, 8}, {6, 12}, {4.5f, 19}, {-1.5f, 21}, {3, 25}, {13, 25}, {15.5f, 22}, {14, 16}, {16, 8}, {15, 1.5f}, {5, 1}}},
      {"games/connectDots/slonik_9.png", {{2.5f, 8}, {3, 14}, {8, 15.5f}, {14, 15}, {21, 12}, {24, 13.5f}, {25, 8}, {23, 4.5f}, {23, 2}, {21, -0.5f}, {14, 2}, {11.5f, -0.8f}, {7, 5}, {2.5f, 2.5f}, {-0.5f, 6}}},
      {"games/connectDots/snail_10.png", {{-1.5f, 8}, {2, 14}, {9, 15.5f}, {19, 14.8f}, {24, 16}, {25.5f, 8}, {26.5f, 0.5f}, {15, -0.5f}, {3, 0.5f}}},
  };
  return pictures;
}
