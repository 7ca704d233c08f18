// tamvire, partial: every set of 3, 4 and 5 vertices of the window
// l .. min(r, l + 6), tried once as the cycle through it in decreasing
// order; a one-colour 4- or 5-cycle in another order is missed, so a range
// of four or five vertices may give -1 wrongly. 91 sets per query.

#include <iostream>
#define TASK "tamvire"
#include "common/file_io.hpp"

#define WINDOW_REACH 5
#include "tamvire/brute_main.hpp"

// t[pos] runs from lo up to hi at the first place, below t[pos - 1] after.
void sequences(int pos, int k, int lo, int hi, std::vector<int>& ans) {
  if (pos == k) {
    if (hit(k)) ans.assign(t, t + k);
    return;
  }
  for (int x = lo; pos == 0 ? x <= hi : x < t[pos - 1]; ++x) {
    t[pos] = x;
    sequences(pos + 1, k, lo, hi, ans);
  }
}

void write_vertex(int v) { std::cout << v << " "; }
