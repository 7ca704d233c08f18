// castle: the largest k with k(k+1)/2 <= n, by a binary search for k
// between 1 and 2000000000.
//
// Input "castle.in": one signed 64-bit integer n.
// Output "castle.out": k and '\n'.
//
// Throughout, lo(lo+1)/2 <= n < hi(hi+1)/2 for 1 <= n < T(2000000000);
// every probe lies below 2000000000, so mid(mid+1) fits in 64 bits. n <= 0
// prints 1, and every n from T(2000000000) - 1 up prints 1999999999.
// A word that is no number reads as 0; a number beyond the signed 64-bit
// range reads as the nearest end of it (printing 1 or 1999999999, as any
// number that far out would). A file that cannot be reopened is refused.

#include <cstdio>
#include <iostream>

#include "castle/cin_number.hpp"
#include "platform/read_int.hpp"

int main() {
  freopen("castle.in", "r", stdin);
  freopen("castle.out", "w", stdout);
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
