// stones, the reference: n minus the most stones that one window of n
// consecutive integers holds. Sort, then two indices that only move
// forward: j starts the window, i is the next stone to test, k = i - 1 the
// last one inside [stones[j], stones[j] + n - 1]. n log n.

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "stones/input_checks.hpp"

const int MAXN = 100010;
int stones[MAXN];

// The stone at j lies inside its own window, so k >= j, and neither index
// moves back, since the windows' ends rise with j. best starts at n, which
// is what n = 0 prints.
int main() {
#include "stones/reopen_site.inc"
  int n;
  read_count(n);
  check_count(n, MAXN, "table");
  for (int i = 0; i < n; ++i) read_int(stones[i]);
  std::sort(stones, stones + n);
  int best = n;
  if (n >= 1) {
    int j = 0, k = 0, i = 1;
    for (j = 0; j < n; ++j) {
      while (i < n && distance(stones[i], stones[j]) < n) {
        k = i;
        i = i + 1;
      }
      if (best > n - (k - j + 1)) best = n - (k - j + 1);
    }
  }
  printf("%d\n", best);
  return 0;
}
