#pragma once
// stones: n minus the most stones that one window of n consecutive
// integers holds, by sorting and std::lower_bound per window start;
// the body of stones_lower_bound, stones_brask_subtask2 and
// stones_brask_subtask1.
//
// The including file may define the limits of a test group, asserted
// with their own text at lines of that file: LIMIT_N, checked at line 8
// right after n is read, and LIMIT_COORD, checked at line 12 right after
// each coordinate is read.
//
// Input "stones.in": n, then n coordinates, stored 0-based. Output
// "stones.out": the answer and '\n'; n = 0 prints the start value
// 2147483647. Missing coordinates stay 0 and count like the others.
//
// Refused: a missing "stones.in" or an uncreatable "stones.out", a
// number beyond the signed 32-bit range, a file without a count, a
// negative count, more than MAX_STONES stones, and a window limit
// stones[i] + n beyond the 32-bit range.

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <vector>

#include "stones/input_checks.hpp"

// Expands its argument first, so the report shows the limit's own text.
#define CHECK_LIMIT(e) assert(e)

// main: read, sort, then for each window start i the first stone at or
// past stones[i] + n; the window from i holds the pos - i stones before
// it. At the first of equal coordinates that count covers them all.
int main() {
  freopen("stones.in", "r", stdin);
  freopen("stones.out", "w", stdout);
  check_reopened("stones.in", "stones.out");
  int n;
  read_count(n);
#ifdef LIMIT_N
#line 8 __BASE_FILE__
  CHECK_LIMIT(LIMIT_N);
#endif
  check_count(n, MAX_STONES, "bound");
  std::vector<int> stones(n);
  for (int i = 0; i < n; ++i) {
    read_int(stones[i]);
#ifdef LIMIT_COORD
#line 12 __BASE_FILE__
    CHECK_LIMIT(LIMIT_COORD);
#endif
  }
  std::sort(stones.begin(), stones.end());
  int best = 2147483647;
  for (int i = 0; i < n; ++i) {
    int pos = std::lower_bound(stones.begin(), stones.end(), window_end(stones[i], n)) -
              stones.begin();
    best = std::min(best, n - (pos - i));
  }
  printf("%d\n", best);
  return 0;
}
