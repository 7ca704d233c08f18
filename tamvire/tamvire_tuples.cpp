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

#include <climits>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "tamvire/read_checks.hpp"

std::set<std::pair<int, int>> edges;
int n, m;

int t[5];  // the tuple being tried

bool is_edge(int u, int v) { return edges.find({u, v}) != edges.end(); }

// t[0..k-1] as a cycle, the last back to the first: one colour?
bool hit(int k) {
  const bool c = is_edge(t[0], t[1]);
  bool same = true;
  for (int i = 1; i + 1 < k; ++i) same &= is_edge(t[i], t[i + 1]) == c;
  same &= is_edge(t[0], t[k - 1]) == c;
  return same;
}

void tuples(int pos, int k, int lo, int hi, std::vector<int>& ans) {
  if (pos == k) {
    std::set<int> seen(t, t + k);
    if ((int)seen.size() > k - 1 && hit(k)) ans.assign(t, t + k);
    return;
  }
  for (int x = lo; x <= hi; ++x) {
    t[pos] = x;
    tuples(pos + 1, k, lo, hi, ans);
  }
}

int main() {
  check_reopened(TASK ".in", TASK ".out");
  read_cin(n);
  read_cin(m);
  const bool head_read = !std::cin.fail();
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    if (a == INT_MIN || b == INT_MIN)
      reject_test("a - 1 overflows in edge %d %d", a, b);
    edges.insert({a - 1, b - 1});
    edges.insert({b - 1, a - 1});
  }
  int q;
  read_cin(q);
  if (std::cin.fail()) read_fault(std::cin.eof(), head_read ? "q" : "n and m");
  for (int j = 0; j < q; ++j) {
    int l, r;
    read_number(l, "query", j + 1, q);
    read_number(r, "query", j + 1, q);
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - 6)
      reject_test("the window bounds overflow for l = %d, r = %d", l, r);
    const int lo = l - 1, hi = std::min(r - 1, l + 6);
    std::vector<int> ans;
    if (lo <= hi)
      for (int k = 3; k <= 5; ++k) tuples(0, k, lo, hi, ans);
    if (ans.empty()) {
      std::cout << "-1\n";
      continue;
    }
    std::cout << ans.size() << " ";
    for (int v : ans) printf("%d ", v + 1);
    std::cout << '\n';
  }
  return 0;
}
