// tamvire, brute force: every set of three, four and five vertices of the
// window l .. min(r, l + 6), tried once as the cycle through them in
// decreasing order; the line names the last hit of the last phase that
// had one. A one-colour 4- or 5-cycle that runs in another order is not
// seen, so a range of four or five vertices may give -1 wrongly.
//
// Refused (see reject_test): an input file that cannot be opened or an
// output file that cannot be created; a file that ends early or holds a
// token that is not a number where a number is stored in a local (n and
// m are globals and keep what the stream leaves); a number outside the
// signed 32-bit range anywhere; an edge end of -2^31, where
// a - 1 overflows; window bounds l - 1, r - 1 or l + 5 that overflow.

#include <iostream>
#define TASK "tamvire"
#include "common/file_io.hpp"

#define WINDOW_REACH 5
#include "tamvire/brute_window.hpp"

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
