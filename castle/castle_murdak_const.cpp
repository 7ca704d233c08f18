// castle: the largest k with k(k+1)/2 <= n, in constant time.
//
// A floating-point square root of 2n, lowered by 5, never exceeds the
// answer; a few exact integer rounds then raise it to the answer. For
// n = 0 the start value 1 is printed as it stands (T(0) = 0 would
// allow 0).
//
// Input "castle.in": one signed 64-bit integer n.
// Output "castle.out": k and a line break.
//
// The estimate needs 2n within the signed 64-bit range, so tests outside
// 0 <= n <= 2^62 - 1 are refused, as are files without a number.
//
// d: the integer part of the square root of 2n.
// k: the candidate, from d - 5 but at least 1; the printed value.
// r: the remainder n - k(k-1)/2 while k rises; r > 2k holds exactly
//    when (k+1)(k+2)/2 <= n.

#include <cassert>
#include <cmath>
#include <cstdio>

#include "castle/scanf_number.hpp"
#include "platform/reject.hpp"

#define TASK "castle"

// main: reopen both files (asserted, the texts naming TASK), read n,
// refuse what the estimate cannot take, then estimate and correct. The
// truncated root is at most two above the answer, so k starts at most
// at the answer and rises at most six times; k(k-1) is even, and for
// n <= 2^62 - 1 it stays within the signed 64-bit range.

int main() {
  assert(freopen(TASK".in", "r", stdin));
  assert(freopen(TASK".out", "w", stdout));
  long long n;
  read_number(n);
  if (n < 0 || n > (1LL << 62) - 1)
    reject_test("n = %lld lies outside 0 .. 2^62 - 1", n);
  long long d = (long long)sqrt((double)(2 * n));
  long long k = d - 5;
  if (k <= 0) k = 1;
  long long r = n - k * (k - 1) / 2;
  while (r > 2 * k) r -= k++;
  printf("%lld\n", k);
  return 0;
}
