/*
 * Draws whole numbers within bounds from the C library's shared 48-bit generator.
 */
#include "core/Random.h"

#include <cstdlib>

namespace Random {

void seed(long value) { srand48(value); }

long below(long n) { return n > 0 ? lrand48() % n : 0; }

// between(3, 5) is 3 + below(3), so 3, 4 or 5.
long between(long low, long high) { return high < low ? low : low + below(high - low + 1); }

}  // namespace Random
