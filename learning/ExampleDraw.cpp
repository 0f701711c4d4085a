#include "learning/ExampleDraw.h"

#include "core/Random.h"

namespace ExampleDraw {

namespace {

const long kLargest = 20;
const long kCompareValues = 10;

// a in 1..20 and b in 0..a-1, the two draws both sections start from.
void drawPair(long& a, long& b) {
  a = Random::below(kLargest) + 1;
  b = Random::below(a);
}

}  // namespace

Example addition() {
  long a = 0, b = 0;
  drawPair(a, b);
  return {static_cast<int>(a - b), static_cast<int>(b), static_cast<int>(a)};
}

Example subtraction() {
  long a = 0, b = 0;
  drawPair(a, b);
  return {static_cast<int>(a), static_cast<int>(a - b - 1), static_cast<int>(b + 1)};
}

Example comparison() {
  Example pair;
  pair.first = static_cast<int>(Random::below(kCompareValues));
  do {
    pair.second = static_cast<int>(Random::below(kCompareValues));
  } while (pair.second == pair.first);
  return pair;
}

}  // namespace ExampleDraw
