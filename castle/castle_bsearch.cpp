// castle: the largest k with k(k+1)/2 <= n by a binary search for k in
// 1 .. 2000000000 (31 probes; every probe's product fits 64 bits). n <= 0
// prints 1, and every n from T(2000000000) - 1 up prints 1999999999.
// A complete method for the task's range.

#include <cstdio>
#include <iostream>

#include "castle/cin_number.hpp"
#include "platform/read_int.hpp"
#include "platform/reopen.hpp"

int main() {
  reopen("castle.in", "r", stdin);
  reopen("castle.out", "w", stdout);
  check_reopened("castle.in", "castle.out");
  long long n;
  read_number(n);
  long long lo = 1, hi = 2000000000;
  while (lo < hi - 1) {
    long long mid = (lo + hi) / 2;
    if (mid * (mid + 1) / 2 > n)
      hi = mid;
    else
      lo = mid;
  }
  std::cout << lo << '\n';
  return 0;
}
