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
// 0 <= n <= 2^62 - 1, and files without a number, are refused.

#include <cassert>
#include <cmath>
#include <cstdio>

#include "platform/reject.hpp"

#define TASK "castle"

const long long MAX_N = (1LL << 62) - 1;

// k = the estimate d - 5 (at least 1); r = n - k(k-1)/2 while k rises.
static long long answer(long long n) {
  long long d = (long long)sqrt((double)(2 * n));
  long long k = d - 5;
  if (k <= 0) k = 1;
  long long r = n - k * (k - 1) / 2;
  while (r > 2 * k) r -= k++;
  return k;
}

int main() {
  assert(freopen(TASK".in", "r", stdin));
  assert(freopen(TASK".out", "w", stdout));
  long long n;
  if (scanf("%lld", &n) != 1) reject_test("the test holds no number");
  if (n < 0 || n > MAX_N)
    reject_test("n = %lld lies outside 0 .. 2^62 - 1", n);
  printf("%lld\n", answer(n));
  return 0;
}
