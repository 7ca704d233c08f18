// castle: the largest k with k(k+1)/2 <= n, by subtracting 1, 2, 3, ...
// from n in turn; the time grows with the square root of n (about
// 1.4 * 10^9 rounds for n = 10^18).
//
// Input "castle.in": one signed 64-bit integer n.
// Output "castle.out": the count of subtractions plus 1, and a line break.
//
// The read is refused when the file holds no number or a number beyond
// the signed 64-bit range.

#include <cassert>
#include <cstdio>

#include "castle/scanf_number.hpp"

#define TASK "castle"

// main: reopen both files (asserted, the texts naming TASK), read n,
// subtract, print.
//
// n: the number read, lowered by every subtraction.
// i: the next number to subtract.
// count: the subtractions made.
//
// After j subtractions n has lost j(j+1)/2, and the loop goes on while
// (j+2)(j+3)/2 fits into the number read: it stops at the answer minus 1.
// n <= 2 (0 and every negative n included) makes no subtraction and
// prints 1; an answer k >= 2 takes k - 1 rounds.
//
// Every value stays within the signed 64-bit range: n only falls, and
// only while it exceeds 2i; i stays at most 2^32 (2^63 - 1 prints
// 2^32 - 1 after 2^32 - 2 rounds).

int main() {
  assert(freopen(TASK".in", "r", stdin));
  assert(freopen(TASK".out", "w", stdout));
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
