#pragma once
// The whole program of stones_lower_bound and its test-group builds: sort,
// then for each stone std::lower_bound for the first stone past the window
// it starts. A group build defines LIMIT_N (checked right after n is read)
// and may define LIMIT_COORD (right after each coordinate).

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/assert_site.hpp"
#include "platform/reopen.hpp"
#include "stones/input_checks.hpp"

// The window from i holds the pos - i stones before the first one at or
// past stones[i] + n; at the first of equal coordinates that count covers
// them all.
int main() {
  reopen("stones.in", "r", stdin);
  reopen("stones.out", "w", stdout);
  check_reopened("stones.in", "stones.out");
  int n;
  read_count(n);
#ifdef LIMIT_N
#include "stones/limit_n_site.inc"
#endif
  check_count(n, MAX_STONES, "bound");
  std::vector<int> stones(n);
  for (int i = 0; i < n; ++i) {
    read_int(stones[i]);
#ifdef LIMIT_COORD
#include "stones/limit_coord_site.inc"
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
