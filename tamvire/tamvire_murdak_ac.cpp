// tamvire, the reference: per range l .. r the first one-colour cycle that
// an order of the window l .. min(l + 5, r) begins with, the orders tried
// in lexicographic order, or -1. Edges in a hash set under the key
// smaller * 2^30 + larger; expected m + 720 orders per query.

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "platform/reject.hpp"
#include "tamvire/read_checks.hpp"

const long long KEY_SHIFT = 1LL << 30;  // multiplied: a negative end must not be shifted
const int KEY_LIMIT = (1 << 30) - 1;    // keys are unique for vertices 0 .. KEY_LIMIT

std::unordered_set<long long> edges;

// The pair is put in order first, so an edge is stored once.
// 1 when a and b are not joined, 0 when they are.
int no_edge(int a, int b) {
  if (a > b) std::swap(a, b);
  return edges.count(a * KEY_SHIFT + b) ? 0 : 1;
}

// The key of the pair as given, not put in order; no caller here.
long long edge_key(int a, int b) { return a * KEY_SHIFT + b; }

bool key_safe(int x) { return 0 <= x && x <= KEY_LIMIT; }

// n is read and never used; vertex numbers stay as read, 1-based.
int main() {
#include "tamvire/reopen_site.inc"
  int n, m;
  read_number(n, "n and m");
  read_number(m, "n and m");
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    if (a != b && !(key_safe(a) && key_safe(b)))
      reject_test("vertex %d in edge %d %d lies outside 0 .. %d, where keys are unique",
                  key_safe(a) ? b : a, a, b, KEY_LIMIT);
    if (a > b) std::swap(a, b);
    edges.insert(a * KEY_SHIFT + b);
  }
  int q;
  read_number(q, "q");
  for (int j = 0; j < q; ++j) {
    int l, r;
    read_number(l, "query", j + 1, q);
    read_number(r, "query", j + 1, q);
    if (l > INT_MAX - 5) reject_test("l + 5 overflows for l = %d", l);
    r = std::min(l + 5, r);
    std::vector<int> v;
    if (l <= r)
      for (int x = l;; ++x) {  // stops at r without stepping past it
        v.push_back(x);
        if (x == r) break;
      }
    if (v.size() <= 1) {
      puts("-1");
      continue;
    }
    bool found = false;
    do {
      const int c = no_edge(v[0], v[1]);
      for (int k = 2; k < (int)v.size(); ++k) {
        if (no_edge(v[k - 1], v[k]) != c) break;
        if (no_edge(v[k], v[0]) == c) {
          printf("%d ", k + 1);
          for (int i = 0; i <= k; ++i) printf("%d%c", v[i], " \n"[i == k]);
          found = true;
          break;
        }
      }
    } while (!found && std::next_permutation(v.begin(), v.end()));
    if (!found) puts("-1");
  }
  return 0;
}
