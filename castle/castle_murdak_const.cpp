// castle, the reference: the largest k with k(k+1)/2 <= n in constant time.
// The truncated square root of 2n, lowered by 5 (at least 1), never exceeds
// the answer; at most six exact rounds then raise k while the remainder
// r = n - k(k-1)/2 exceeds 2k, that is while (k+1)(k+2)/2 <= n. n = 0
// prints the start value 1.

#include <cassert>
#include <cmath>
#include <cstdio>

#include "castle/scanf_number.hpp"
#include "platform/reject.hpp"

#define TASK "castle"

int main() {
#include "castle/reopen_site.inc"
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
