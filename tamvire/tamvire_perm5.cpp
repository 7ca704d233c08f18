// tamvire: the reference's order search over the first five vertices of the
// range only, with an ordered set of neighbours per vertex (0-based inside)
// and all output through std::cout; m log m + 120 orders per query.
// A complete method.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <set>

#include "common/utility.hpp"
#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "platform/reopen.hpp"
#include "tamvire/read_checks.hpp"

// Each edge is stored in both directions under 0-based ends, so colour(x, y) equals colour(y, x).
std::set<int> adj[MAXN];
// Holds the window's vertices; the window covers at most five vertices, from l - 1 to l + 3
// (0-based).
int perm[7];
int n, m, q;

bool in_table(int x) { return 1 <= x && x <= MAXN; }

int colour(int x, int y) { return (int)adj[x].count(y); }

int main() {
  reopen("tamvire.in", "r", stdin);
  reopen("tamvire.out", "w", stdout);
  check_reopened("tamvire.in", "tamvire.out");
  if (read_int(n)) read_int(m);  // as one "%d%d" call
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    // The range test comes before the decrement, so a - 1 and b - 1 always index adj within
    // bounds.
    if (!in_table(a) || !in_table(b))
      reject_test("vertex %d in edge %d %d lies outside the table of vertices 1 .. %d",
                  in_table(a) ? b : a, a, b, MAXN);
    --a;
    --b;
    adj[a].insert(b);
    adj[b].insert(a);
  }
  read_int(q);
  for (int j = 0; j < q; ++j) {
    int l, r;
    read_number(l, "query", j + 1, q);
    read_number(r, "query", j + 1, q);
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - 3)
      reject_test("the window bounds overflow for l = %d, r = %d", l, r);
    // For example, l = 2 and r = 10 give lo = 1 and hi = min(9, 5) = 5, so the window has five
    // vertices, 2 .. 6 in 1-based numbers.
    const int lo = l - 1, hi = std::min(r - 1, l + 3);
    if ((long long)hi - lo < INT_MIN)
      reject_test("the window bounds overflow for l = %d, r = %d", l, r);
    const int len = hi - lo + 1;
    // A cycle needs at least three vertices; this test also covers l > r, where len is zero or
    // negative.
    if (len <= 2) {
      std::cout << "-1\n";
      continue;
    }
    if (!in_table(l) || !in_table(hi + 1))
      reject_test("the searched vertices %d .. %d reach outside the table of vertices 1 .. %d", l,
                  hi + 1, MAXN);
    // The window starts in ascending order, so next_permutation goes through all len! orders
    // before it returns false.
    for (int i = 0; i < len; ++i) perm[i] = lo + i;
    bool found = false;
    do {
      // Each order's prefix grows while every consecutive pair has the colour c of the first pair;
      // when the closing pair perm[k], perm[0] also has colour c, the first k + 1 vertices are
      // printed as the cycle.
      const int c = colour(perm[0], perm[1]);
      for (int k = 2; k < len; ++k) {
        if (colour(perm[k - 1], perm[k]) != c) break;
        if (colour(perm[k], perm[0]) == c) {
          std::cout << k + 1;
          for (int i = 0; i <= k; ++i) std::cout << " " << perm[i] + 1;
          std::cout << "\n";
          found = true;
          break;
        }
      }
    } while (!found && std::next_permutation(perm, perm + len));
    if (!found) std::cout << "-1\n";
  }
  return 0;
}
