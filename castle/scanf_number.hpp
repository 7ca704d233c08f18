#pragma once
// The number of a castle test, read with scanf "%lld". A file without a
// number would leave it unset, and scanf cannot store a number beyond the
// signed 64-bit range: both are refused.

#include <cerrno>
#include <cstdio>

#include "platform/refusals.hpp"

inline void read_number(long long& n) {
  errno = 0;
  const int got = scanf("%lld", &n);
  if (got != 1) refuse_unread(got == EOF, "n");
  if (errno == ERANGE) refuse_out_of_range(64);
}
