#pragma once
// What a fuzz harness asserts: a broken oracle aborts with the condition and a note, so
// libFuzzer keeps the input and the replay test fails on it.

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, note)                                                                \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition,       \
                   std::string(note).c_str());                                                     \
      std::abort();                                                                                \
    }                                                                                              \
  } while (0)
