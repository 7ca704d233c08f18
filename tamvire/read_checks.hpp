#pragma once
// Refusing a tamvire test whose reading call got fewer numbers than it
// asked for: the file ended early, or a token was not a number.

#include <cstdio>

#include "platform/reject.hpp"

// `what` with `index` of `count` names the place, e.g. "edge 3 of 5";
// without a count, `what` alone ("q").
[[noreturn]] inline void read_fault(bool at_end, const char* what, int index = 0,
                                    int count = -1) {
  char place[64];
  if (count < 0) std::snprintf(place, sizeof place, "%s", what);
  else std::snprintf(place, sizeof place, "%s %d of %d", what, index, count);
  if (at_end) reject_test("the test ends early, in %s", place);
  reject_test("a token in %s is not a number", place);
}

// `got`, the count a scanf call returned, against the count it asked for.
inline void check_scan(int got, int want, const char* what, int index = 0, int count = -1) {
  if (got != want) read_fault(std::feof(stdin), what, index, count);
}
