/*
 * Draws the random numbers of the counting, sign, comparison, pair and container tasks and works
 * out the right answers beside them. A limit passed in is first clamped to a range the drawing can
 * handle, so an unsuitable one is adjusted rather than refused. The functions keep no state of
 * their own beyond the shared generator.
 */
#include "games/TaskDraw.h"

#include <algorithm>

#include "core/Random.h"

namespace TaskDraw {

namespace {

int draw(int n) { return static_cast<int>(Random::below(n)); }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void removeSign(std::vector<std::string>& signs, const std::string& sign) {
  signs.erase(std::remove(signs.begin(), signs.end(), sign), signs.end());
}

const int kWrongNumbers = 5;
const int kCardsShown = 5;

}  // namespace

CountTask countThings(int most) {
  // Five wrong numbers need six values at least.
  most = std::clamp(most, kWrongNumbers, kCountMost);
  CountTask task;
  task.things = draw(most + 1);
  // A repeat or the right number is drawn again, so the wrong numbers end up distinct and differ
  // from things.
  while (static_cast<int>(task.wrong.size()) < kWrongNumbers) {
    const int number = draw(most + 1);
    if (number != task.things && !contains(task.wrong, number)) task.wrong.push_back(number);
  }
  Random::shuffleFromFront(task.wrong);
  // The last wrong number is left out to make room for the right one: four wrong and one right
  // fill five cards.
  task.cards.assign(task.wrong.begin(), task.wrong.begin() + (kCardsShown - 1));
  task.cards.push_back(task.things);
  Random::shuffleFromFront(task.cards);
  return task;
}

// The cast relies on the enum's values being exactly 0, 1 and 2.
MissedSignType signKind() { return static_cast<MissedSignType>(draw(3)); }

SignTask missingSign(MissedSignType type, int largest) {
  largest = std::clamp(largest, 1, kSignLargest);
  SignTask task;
  task.type = type;
  std::vector<std::string> signs = {"<", ">", "+", "-", "="};
  switch (type) {
    case MissedSignType::Addition: {
      const int n = draw(largest) + 1;
      // b stays below n, so the first number is at least 1: n = 7 and b = 3 give 4 ? 3 = 7.
      const int b = draw(n);
      task.numbers = {n - b, b, n};
      task.rightSign = "+";
      if (b == 0) removeSign(signs, "-");  // a - 0 = a would be right too
      break;
    }
    case MissedSignType::Subtraction: {
      const int n = draw(largest) + 1;
      const int k = draw(n);
      // k is at most n - 1, so the second number can reach 0 but not go below: n = 7 and k = 2
      // give 7 ? 4 = 3.
      task.numbers = {n, n - k - 1, k + 1};
      task.rightSign = "-";
      if (task.numbers[1] == 0) removeSign(signs, "+");  // n + 0 = n would be right too
      break;
    }
    case MissedSignType::Comparison: {
      const int a = draw(largest + 1);
      const int b = draw(largest + 1);
      task.numbers = {a, b};
      task.rightSign = a == b ? "=" : (a < b ? "<" : ">");
      break;
    }
  }
  removeSign(signs, task.rightSign);
  task.otherSigns = signs;
  return task;
}

ComparePair compareNumbers(int largest) {
  largest = std::clamp(largest, 1, kCompareLargest);
  ComparePair pair;
  pair.left = draw(largest + 1);
  pair.right = draw(largest + 1);
  pair.rightSign = pair.left < pair.right ? "<" : (pair.left > pair.right ? ">" : "=");
  return pair;
}

std::vector<int> pairFaces(int pairs) {
  pairs = std::clamp(pairs, 1, kMostPairs);
  std::vector<int> faces;
  for (int i = 0; i < pairs; ++i) faces.insert(faces.end(), {i, i});
  Random::shuffleFromFront(faces);
  return faces;
}

std::pair<int, int> moveCounts(int most) {
  most = std::clamp(most, 2, kMoveMost);
  // An unsuitable pair is thrown away whole, since redrawing just one number would favour some
  // splits. The loop can end because 1 and 1 fits even the smallest limit.
  for (;;) {
    const int a = draw(9) + 1;
    const int b = draw(9) + 1;
    if (a + b <= most && a <= kMostInOneContainer && b <= kMostInOneContainer) return {a, b};
  }
}

}  // namespace TaskDraw
