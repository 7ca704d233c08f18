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

int t[5];  // the decreasing sequence being tried

bool is_edge(int u, int v) { return edges.find({u, v}) != edges.end(); }

// t[0..k-1] as a cycle, the last back to the first: one colour?
bool hit(int k) {
  const bool c = is_edge(t[0], t[1]);
  bool same = true;
  for (int i = 1; i + 1 < k; ++i) same &= is_edge(t[i], t[i + 1]) == c;
  same &= is_edge(t[0], t[k - 1]) == c;
  return same;
}

// t[pos] runs from lo up to hi at the first place, below t[pos - 1] after.
void combos(int pos, int k, int lo, int hi, std::vector<int>& ans) {
  if (pos == k) {
    if (hit(k)) ans.assign(t, t + k);
    return;
  }
  for (int x = lo; pos == 0 ? x <= hi : x < t[pos - 1]; ++x) {
    t[pos] = x;
    combos(pos + 1, k, lo, hi, ans);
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
    if (l == INT_MIN || r == INT_MIN || l > INT_MAX - 5)
      reject_test("the window bounds overflow for l = %d, r = %d", l, r);
    const int lo = l - 1, hi = std::min(r - 1, l + 5);
    std::vector<int> ans;
    if (lo <= hi)
      for (int k = 3; k <= 5; ++k) combos(0, k, lo, hi, ans);
    if (ans.empty()) {
      std::cout << "-1\n";
      continue;
    }
    std::cout << ans.size() << " ";
    for (int v : ans) std::cout << v + 1 << " ";
    std::cout << '\n';
  }
  return 0;
}
