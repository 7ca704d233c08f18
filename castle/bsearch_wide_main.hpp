#pragma once
// The whole program of castle_bsearch_wide and vesk_50: a binary search for
// the largest k with k(k+1)/2 <= n in 0 .. 10000000000, the test made in 128
// bits (T(mid) beyond 2^63 - 1 exceeds every n). The including file names
// the number (NUMBER) and may define LIMIT_X, asserted right after the read.

#include <climits>
#include <cstdio>
#include <iostream>

#include "castle/cin_number.hpp"
#include "platform/assert_site.hpp"
#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "platform/reopen.hpp"

#ifndef NUMBER
#error "name the number read (NUMBER) before including the search"
#endif

// T(k) <= n, on the exact value of T(k); the search makes the same test
// inline, so nothing calls it.
bool fits(long long n, long long k) {
  return (__int128)k * ((__int128)k + 1) / 2 <= n;
}

int main() {
  reopen("castle.in", "r", stdin);
  reopen("castle.out", "w", stdout);
  check_reopened("castle.in", "castle.out");
  long long NUMBER;
  read_number(NUMBER);
#ifdef LIMIT_X
#include "castle/limit_x_site.inc"
#endif
  if (std::cin.fail() && NUMBER == LLONG_MAX)
    refuse_out_of_range(64);
  long long lo = 0, hi = 10000000000LL;
  while (hi - lo > 1) {
    long long mid = (lo + hi) / 2;
    if ((__int128)mid * (mid + 1) / 2 <= NUMBER)
      lo = mid;
    else
      hi = mid;
  }
  std::cout << lo << std::endl;
  return 0;
}
