// castle: the largest k with k(k+1)/2 <= n by subtracting 1, 2, 3, ... from
// n in turn: after j rounds n has lost j(j+1)/2, and the loop goes on while
// (j+2)(j+3)/2 fits, so it stops at the answer minus 1. sqrt(2n) rounds
// (about 1.4 * 10^9 for n = 10^18): slow by design. No value leaves the
// signed 64-bit range.

#include <cassert>
#include <cstdio>

#include "castle/scanf_number.hpp"

#define TASK "castle"

int main() {
#include "castle/reopen_site.inc"
  long long n;
  read_number(n);
  long long count = 0;
  if (n > 2) {
    long long i = 1;
    do {
      n -= i;
      count = i;
      ++i;
    } while (n > 2 * i);
  }
  printf("%lld\n", count + 1);
  return 0;
}
