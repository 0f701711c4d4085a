#pragma once
// The random examples of the arithmetic sections, drawn from the one shared generator.
// Nothing here seeds it: reseeding from the clock in whole seconds would let only a few
// bits of the clock decide the first draws, so some examples could never appear and
// quick slides would repeat one another.

struct Example {
  int first = 0;
  int second = 0;
  int result = 0;
};

namespace ExampleDraw {

// first + second = result, result 1..20, second 0..result-1, every pair possible.
Example addition();
// first - second = result, first 1..20, second 0..first-1, result never 0.
Example subtraction();
// Two different numbers 0..9 (result unused).
Example comparison();

}  // namespace ExampleDraw
