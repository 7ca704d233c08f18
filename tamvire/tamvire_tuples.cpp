// tamvire, brute force: every ordered tuple of three, four and five
// vertices of the window l .. min(r, l + 7), repeated entries included;
// the tuples of distinct vertices that close a one-colour cycle are hits,
// and the line names the last hit of the last phase that had one.
// Slow by design: small tests only.
//
// Refused (see reject_test): an input file that cannot be opened or an
// output file that cannot be created; a file that ends early or holds a
// token that is not a number where a number is stored in a local (n and
// m are globals and keep what the stream leaves); a number outside the
// signed 32-bit range anywhere; an edge end of -2^31, where
// a - 1 overflows; window bounds l - 1, r - 1 or l + 6 that overflow.

#include <iostream>
#define TASK "tamvire"
#include "common/file_io.hpp"

#define WINDOW_REACH 6
#include "tamvire/brute_window.hpp"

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
