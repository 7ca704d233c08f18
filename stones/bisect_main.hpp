#pragma once
// The whole program of stones_bisect and stones_first_hundred: sort the
// stones (1-based), then for each window start i a halving search over all
// n stones for the last one below stones[i] + n. With START_LIMIT defined
// only the first START_LIMIT sorted stones start a window.

#include <algorithm>
#include <cstdio>

#include "platform/reopen.hpp"
#include "stones/input_checks.hpp"

const int MAXN = 100500;

int stones[MAXN];
int n;

// The last position of stones[1 .. n] whose coordinate is at most x;
// position 1 is the lower end untested, so 1 when none is (or n = 0).
// Kept with the method; main runs the same loop itself, no caller here.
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

// The last stone below stones[i] + n is lo >= i, and the window from i holds
// the lo - i + 1 stones from i to lo; at the first of equal coordinates
// that count covers them all.
int main() {
  reopen("stones.in", "r", stdin);
  reopen("stones.out", "w", stdout);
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
