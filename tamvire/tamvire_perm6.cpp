// tamvire: the reference's order search over l .. min(l + 5, r), with both
// orientations of every edge hashed under a * 10^6 + b; it makes the same
// tests in the same order, so it writes the same cycles, every number
// followed by a blank. Expected m + 720 orders per query; complete.

#include <iostream>
#define TASK "tamvire"
#include "common/file_io.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "tamvire/read_checks.hpp"

const int KEY_BASE = 1000000;  // keys are unique for vertices 1 .. KEY_BASE

std::unordered_set<long long> edges;
int n, m;

// Kept with the method's helpers; main forms the keys itself, no caller here.
long long edge_key(int a, int b) { return (long long)a * KEY_BASE + b; }
int has_edge(int a, int b) { return (int)edges.count(edge_key(a, b)); }

bool key_safe(int x) { return 1 <= x && x <= KEY_BASE; }

int main() {
  check_reopened(TASK ".in", TASK ".out");
  read_cin(n);
  read_cin(m);
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    if (a != b && !(key_safe(a) && key_safe(b)))
      reject_test("vertex %d in edge %d %d lies outside 1 .. %d, where keys are unique",
                  key_safe(a) ? b : a, a, b, KEY_BASE);
    edges.insert((long long)a * KEY_BASE + b);
    edges.insert((long long)b * KEY_BASE + a);
  }
  int q;
  read_number(q, "q");
  if (q < 0) q = 0;
  const int queries = q;
  while (q--) {
    int l, r;
    read_number(l, "query", queries - q, queries);
    read_number(r, "query", queries - q, queries);
    if (l > INT_MAX - 5) reject_test("l + 5 overflows for l = %d", l);
    r = std::min(l + 5, r);
    if (l <= r && r - l >= 2 && !(key_safe(l) && key_safe(r)))
      reject_test("the searched vertices %d .. %d reach outside 1 .. %d, where keys are unique", l, r,
                  KEY_BASE);
    std::vector<int> v;
    if (l <= r)
      for (int x = l;; ++x) {  // stops at r without stepping past it
        v.push_back(x);
        if (x == r) break;
      }
    bool found = false;
    do {
      if (v.size() < 2) continue;
      const int c = (int)edges.count((long long)v[0] * KEY_BASE + v[1]);
      for (int k = 2; k < (int)v.size(); ++k) {
        if ((int)edges.count((long long)v[k - 1] * KEY_BASE + v[k]) != c) break;
        if ((int)edges.count((long long)v[k] * KEY_BASE + v[0]) == c) {
          printf("%d ", k + 1);
          for (int i = 0; i <= k; ++i) printf("%d ", v[i]);
          std::cout << "\n";
          found = true;
          break;
        }
      }
    } while (!found && std::next_permutation(v.begin(), v.end()));
    if (!found) puts("-1");
  }
  return 0;
}
