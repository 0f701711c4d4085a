#pragma once
// The numbers of the arithmetic tasks, drawn from the one shared generator as plain
// functions: each takes the range it may draw from (the full range of the game when
// none is given) and returns what the game lays out, in the order it is laid out. The
// rules that keep a task to one right answer live here too, beside the numbers they
// depend on.

#include <string>
#include <utility>
#include <vector>

enum class MissedSignType { Addition = 0, Subtraction = 1, Comparison = 2 };

namespace TaskDraw {

// Count the things: things 0..most, and five different numbers 0..most on the cards
// (so most is at least 4), one of them the number of things.
constexpr int kCountMost = 19;
struct CountTask {
  int things = 0;
  std::vector<int> wrong;  // five different wrong numbers, shuffled; the first four are shown
  std::vector<int> cards;  // the five numbers on the cards, left to right
};
CountTask countThings(int most = kCountMost);

// Missing sign: the sum or difference reaches at most largest, a comparison's numbers run
// 0..largest. otherSigns are the answer signs besides the right one: "<" ">" "+" "-" "="
// less the right one, and less the one that would be right too (a + 0 = a - 0).
constexpr int kSignLargest = 20;
struct SignTask {
  MissedSignType type = MissedSignType::Addition;
  std::vector<int> numbers;  // a ? b = c, or a ? b for a comparison
  std::string rightSign;
  std::vector<std::string> otherSigns;
};
MissedSignType signKind();
SignTask missingSign(MissedSignType type, int largest = kSignLargest);

// Compare numbers: two numbers 0..largest, drawn independently (they may be equal).
constexpr int kCompareLargest = 99;
struct ComparePair {
  int left = 0;
  int right = 0;
  std::string rightSign;  // "<", ">" or "="
};
ComparePair compareNumbers(int largest = kCompareLargest);

// Find the pair: the faces of 2 x pairs cards, the numbers 0..pairs-1 each twice, in the
// order the cards are laid out.
constexpr int kMostPairs = 6;
std::vector<int> pairFaces(int pairs = kMostPairs);

// Move the items: how many each container takes, each 1..6 and together at most most
// (at least 2); every admissible split equally likely.
constexpr int kMoveMost = 10;
constexpr int kMostInOneContainer = 6;
std::pair<int, int> moveCounts(int most = kMoveMost);

}  // namespace TaskDraw
