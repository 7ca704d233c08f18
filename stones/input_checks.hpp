#pragma once
// Checks shared by the stones programs: the count of stones and the
// signed 32-bit window arithmetic. A test that fails one is refused
// (platform/reject.hpp) before anything is written. Numbers are read
// with read_int, which refuses one beyond the signed 32-bit range.

#include "platform/read_int.hpp"
#include "platform/reject.hpp"

// The most stones of the programs that size their array by n: 400 MB, a
// thousand times the task's largest test. A larger array may not be
// granted, and where memory is overcommitted a request that cannot be
// met need not fail cleanly, so such counts are refused up front.
const int MAX_STONES = 100000000;

// Reads the count; a test without one is refused.
inline void read_count(int& n) {
  if (!read_int(n)) reject_test("the test holds no count of stones");
}

// A negative count, or one beyond the `most` stones the storage holds.
inline void check_count(int n, int most, const char* storage) {
  if (n < 0) reject_test("n = %d is a negative count", n);
  if (n > most) reject_test("n = %d lies beyond the %s of %d stones", n, storage, most);
}

// first + n: the first integer past the window that starts at first.
inline int window_end(int first, int n) {
  int end;
  if (__builtin_add_overflow(first, n, &end))
    reject_test("stone %d + n = %d leaves the 32-bit range", first, n);
  return end;
}

// later - earlier, for two sorted coordinates.
inline int distance(int later, int earlier) {
  int d;
  if (__builtin_sub_overflow(later, earlier, &d))
    reject_test("stones %d and %d lie more than 2147483647 apart", earlier, later);
  return d;
}
