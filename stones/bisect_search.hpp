#pragma once
// stones: n minus the most stones that one window of n consecutive
// integers holds, by sorting and a halving search per window start;
// the body of stones_bisect and stones_first_hundred.
//
// The including file may define START_LIMIT: then only the first
// START_LIMIT sorted stones start a window (a partial answer, never
// below the true one); otherwise every sorted stone does. The search
// always covers all n stones.
//
// Input "stones.in": n, then n coordinates, stored 1-based. Output
// "stones.out": the answer and '\n'; n = 0, or a file without a count
// (n stays 0), prints the start value 2000000000. Missing coordinates
// stay 0 and count like the others.
//
// Refused: a missing "stones.in" or an uncreatable "stones.out", a
// number beyond the signed 32-bit range, a negative count, more than
// MAXN - 1 stones, and a window start whose limit stones[i] + n leaves
// the 32-bit range.

#include <algorithm>
#include <cstdio>

#include "stones/input_checks.hpp"

const int MAXN = 100500;

int stones[MAXN];
int n;

// The last position of stones[1 .. n] whose coordinate is at most x;
// position 1 is the lower end untested, so 1 when none is (or n = 0).
int last_not_greater(int x) {
  int lo = 1, hi = n + 1;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (stones[mid] > x)
      hi = mid;
    else
      lo = mid;
  }
  return lo;
}

// main: read, sort, then for each window start i the same halving
// search for the last stone below stones[i] + n; that stone is lo >= i,
// and the window from i holds the lo - i + 1 stones from i to lo. At
// the first of equal coordinates that count covers them all.
int main() {
  freopen("stones.in", "r", stdin);
  freopen("stones.out", "w", stdout);
  check_reopened("stones.in", "stones.out");
  read_int(n);
  check_count(n, MAXN - 1, "table");
  for (int i = 1; i <= n; ++i) read_int(stones[i]);
  if (n != 0) std::sort(stones + 1, stones + n + 1);
  int best = 2000000000;
#ifdef START_LIMIT
  const int last_start = std::min(n, START_LIMIT);
#else
  const int last_start = n;
#endif
  for (int i = 1; i <= last_start; ++i) {
    int lo = 1, hi = n + 1;
    while (hi - lo > 1) {
      int mid = (lo + hi) / 2;
      if (stones[mid] >= window_end(stones[i], n))
        hi = mid;
      else
        lo = mid;
    }
    int candidate = n - (lo - i + 1);
    if (candidate < best) best = candidate;
  }
  printf("%d\n", best);
  return 0;
}
