#pragma once
// Checks that random draws come out even: Pearson's chi-square against equal shares and
// the bound it stays under unless the draws are skewed. The seeds of the tests are fixed,
// so a run that passes always passes; the bound only says how skewed is too skewed.

#include <cmath>
#include <map>
#include <vector>

namespace test_support {

// Pearson's chi-square of counts against an even share of their total.
inline double chiSquareOfEvenShares(const std::vector<long>& counts) {
  double total = 0;
  for (long count : counts) total += count;
  const double expected = total / counts.size();
  double sum = 0;
  for (long count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

// The counts of the keys 0 .. size-1 of a tally, in order (missing keys count 0).
inline std::vector<long> countsOf(const std::map<int, long>& tally, int size) {
  std::vector<long> counts(size, 0);
  for (const auto& [key, count] : tally)
    if (key >= 0 && key < size) counts[key] = count;
  return counts;
}

// The value a chi-square of that many degrees of freedom exceeds with probability 0.001
// (the Wilson-Hilferty approximation, good to a few per cent from 2 degrees up).
inline double chiSquareBound(int degreesOfFreedom) {
  const double k = degreesOfFreedom;
  const double z = 3.090;  // the normal quantile of 0.999
  const double t = 1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k));
  return k * t * t * t;
}

}  // namespace test_support
