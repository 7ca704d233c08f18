#pragma once
// The number of a castle test, read with scanf "%lld". A file without a
// number would leave it unset, and a number beyond the signed 64-bit
// range is one scanf cannot store: both tests are refused.

#include <cerrno>
#include <cstdio>

#include "platform/reject.hpp"

inline void read_number(long long& n) {
  errno = 0;
  if (scanf("%lld", &n) != 1) reject_test("the test holds no number");
  if (errno == ERANGE)
    reject_test("the number lies beyond the signed 64-bit range");
}
