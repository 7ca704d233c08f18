// stones, brute force: every window start s from MIN_COORD to MAX_COORD,
// each with a pass over all stones (unsorted) counting those in
// [s, s + n - 1]; 20001 n. Exact when a best window starts in that range,
// as when every stone lies there; never below the answer otherwise.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/reopen.hpp"
#include "stones/input_checks.hpp"

const int MIN_COORD = -10000;
const int MAX_COORD = 10000;

int main() {
  reopen("stones.in", "r", stdin);
  reopen("stones.out", "w", stdout);
  check_reopened("stones.in", "stones.out");
  int n;
  read_count(n);
  check_count(n, MAX_STONES, "bound");
  std::vector<int> stones(n);
  for (int i = 0; i < n; ++i) read_int(stones[i]);
  int best = 2147483647;
  for (int s = MIN_COORD; s <= MAX_COORD; ++s) {
    int count = 0;
    for (int j = 0; j < n; ++j)
      if (s <= stones[j] && stones[j] < s + n) ++count;
    best = std::min(best, n - count);
  }
  printf("%d\n", best);
  return 0;
}
