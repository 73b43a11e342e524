#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant stops the run with the line that broke, so libFuzzer
// keeps the input that did it.
#define PAXTE_FUZZ_CHECK(condition)                                                  \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
