// tamvire, brute force: every ordered tuple of 3, 4 and 5 vertices of the
// window l .. min(r, l + 7), repeated entries included; the line names the
// last hit of the last phase that had one. 37376 tuples per query: slow by
// design, for small tests.

#include <iostream>
#define TASK "tamvire"
#include "common/file_io.hpp"

#define WINDOW_REACH 6
#include "tamvire/brute_main.hpp"

// Every ordered tuple over lo .. hi; only those of k distinct entries
// are tested.
void sequences(int pos, int k, int lo, int hi, std::vector<int>& ans) {
  if (pos == k) {
    std::set<int> seen(t, t + k);
    if ((int)seen.size() > k - 1 && hit(k)) ans.assign(t, t + k);
    return;
  }
  for (int x = lo; x <= hi; ++x) {
    t[pos] = x;
    sequences(pos + 1, k, lo, hi, ans);
  }
}

void write_vertex(int v) { printf("%d ", v); }
