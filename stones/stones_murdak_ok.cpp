// stones: n minus the most stones that one window of n consecutive
// integers holds. The coordinates are sorted; two indices then move
// forward only: j starts the window, i is the next stone to test and
// k = i - 1 the last one found inside [stones[j], stones[j] + n - 1].
//
// Input "stones.in": n, then n coordinates. Output "stones.out": the
// answer and '\n'; n = 0 prints 0. Coordinates missing at the end of
// the file stay 0, as the table starts, and count like the others.
//
// Refused: a number beyond the signed 32-bit range, a file without a
// count, a negative count, more than MAXN stones, stones too far apart
// for the scan's 32-bit difference.

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "stones/input_checks.hpp"

const int MAXN = 100010;
int stones[MAXN];

// main: reopen both files (asserted; the reports name lines 36 and
// 37), read the count and the coordinates, sort, scan, print.
//
// The scan: for each window start j in turn, i moves on while the
// stone at i lies inside the window of j (stones[i] - stones[j] < n,
// a 32-bit difference taken only for i < n), and k follows it. The
// stone at j always lies inside its own window, so k >= j, and the
// window of j holds the k - j + 1 stones from j to k. Neither index
// moves back, since the windows' ends rise with j.
//
// best: the smallest candidate n - (k - j + 1) so far; it starts at n,
// which is what n = 0 prints.
int main() {
  assert(freopen("stones.in", "r", stdin));
  assert(freopen("stones.out", "w", stdout));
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
