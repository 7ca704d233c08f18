#pragma once
// The wording of the refusals, so that one fault reads the same in every
// program. A place is named as "n", "q", "edge 3 of 5" or "letter 2 of 4".

#include <cstdio>

#include "platform/reject.hpp"

// A number the program's type cannot hold (32 or 64 bits).
[[noreturn]] inline void refuse_out_of_range(int bits) {
  reject_test("a number lies outside the signed %d-bit range", bits);
}

// A read that found no number: the file ended, or the token is none.
[[noreturn]] inline void refuse_unread(bool at_end, const char* what, long long index = 0,
                                       long long count = -1) {
  char place[64];
  if (count < 0) std::snprintf(place, sizeof place, "%s", what);
  else std::snprintf(place, sizeof place, "%s %lld of %lld", what, index, count);
  if (at_end) reject_test("the test ends early, in %s", place);
  reject_test("a token in %s is not a number", place);
}

// A count beyond what the program's table holds.
[[noreturn]] inline void refuse_count(long long n, long long most, const char* things,
                                      const char* storage = "table") {
  reject_test("n = %lld lies beyond the %s of %lld %s", n, storage, most, things);
}

[[noreturn]] inline void refuse_negative_count(long long n) {
  reject_test("n = %lld is a negative count", n);
}
