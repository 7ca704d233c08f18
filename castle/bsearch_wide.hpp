#pragma once
// castle: the largest k with k(k+1)/2 <= n, by a binary search for k
// between 0 and 10000000000; the body of castle_bsearch_wide and vesk_50.
//
// The including file names the number read (NUMBER) and may define
// LIMIT_X, an input check asserted at line 16 of that file.
//
// Input "castle.in": one signed 64-bit integer.
// Output "castle.out": k and std::endl.
//
// Throughout, T(lo) <= n < T(hi) for 0 <= n <= 2^63 - 1, T(k) = k(k+1)/2.
// Probes reach 10000000000 - 1, where T(mid) lies far beyond the signed
// 64-bit range, so T(mid) is formed in 128 bits (a T(mid) beyond
// 2^63 - 1 exceeds every n). n <= 0 prints 0; 2^63 - 1 prints 2^32 - 1.
// A word that is no number reads as 0, and a number below -2^63 as -2^63
// (0 printed, as for every negative n); a number above 2^63 - 1 would
// read as 2^63 - 1 and print an answer too small, so it is refused, as
// is a file that cannot be reopened.

#include <cassert>
#include <climits>
#include <cstdio>
#include <iostream>

#include "castle/cin_number.hpp"
#include "platform/read_int.hpp"
#include "platform/reject.hpp"

#ifndef NUMBER
#error "name the number read (NUMBER) before including the search"
#endif

// Expands its argument first, so the report shows the limit's own text.
#define CHECK_LIMIT(e) assert(e)

// T(k) <= n, on the exact value of T(k). The search tests the same inline.
bool fits(long long n, long long k) {
  return (__int128)k * ((__int128)k + 1) / 2 <= n;
}

int main() {
  freopen("castle.in", "r", stdin);
  freopen("castle.out", "w", stdout);
  check_reopened("castle.in", "castle.out");
  long long NUMBER;
  read_number(NUMBER);
#ifdef LIMIT_X
#line 16 __BASE_FILE__
  CHECK_LIMIT(LIMIT_X);
#endif
  if (std::cin.fail() && NUMBER == LLONG_MAX)
    reject_test("the number lies above 2^63 - 1");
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
