#pragma once
// Checks shared by the stones programs: the count of stones and the
// signed 32-bit window arithmetic.

#include "platform/read_int.hpp"
#include "platform/refusals.hpp"
#include "platform/reject.hpp"

// The most stones of the programs that size their array by n: 400 MB, a
// thousand times the task's largest test. A larger array may not be
// granted, and where memory is overcommitted a request that cannot be
// met need not fail cleanly, so such counts are refused up front.
const int MAX_STONES = 100000000;

// Reads the count; a test without one is refused.
inline void read_count(int& n) {
  if (!read_int(n)) refuse_unread(std::feof(stdin), "n");
}

// A negative count, or one beyond the `most` stones the storage holds.
inline void check_count(int n, int most, const char* storage) {
  if (n < 0) refuse_negative_count(n);
  if (n > most) refuse_count(n, most, "stones", storage);
}

// first + n: the first integer past the window that starts at first.
inline int window_end(int first, int n) {
  int end;
  if (__builtin_add_overflow(first, n, &end))
    reject_test("stone %d + n = %d lies outside the signed 32-bit range", first, n);
  return end;
}

// later - earlier, for two sorted coordinates.
inline int distance(int later, int earlier) {
  int d;
  if (__builtin_sub_overflow(later, earlier, &d))
    reject_test("stone %d - stone %d lies outside the signed 32-bit range", later, earlier);
  return d;
}
