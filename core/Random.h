#pragma once
// The one random generator of the whole game: the process-wide 48-bit generator, seeded
// once at start. No game or section reseeds it, because reseeding from the clock in
// whole seconds makes draws that follow each other (and the child's pace) correlated.

#include <cstddef>
#include <utility>
#include <vector>

namespace Random {

// Seeds the generator; start-up calls it once (tests call it to repeat a run).
void seed(long value);
// A draw in 0 .. n-1; 0 when n is not positive.
long below(long n);
// A draw in low .. high, both included.
long between(long low, long high);

// Shuffles from the front, as every uniform choice of the game does: for i from 1 to the
// last index, element i swaps with one at or before it.
template <class T>
void shuffleFromFront(std::vector<T>& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    std::size_t j = static_cast<std::size_t>(below(static_cast<long>(i + 1)));
    std::swap(list[i], list[j]);
  }
}

}  // namespace Random
