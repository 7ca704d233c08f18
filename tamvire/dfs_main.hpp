// The whole program of the depth-first tamvire builds (tamvire_window, the
// three test groups, tamvire_band): per query a search for a cycle of
// colour 0 (non-edges), then of colour 1 (edges), among l .. min(l + 4, r),
// or with WHOLE_RANGE set among all of l .. r along pairs at most BAND
// apart. A group build defines LIMIT_N, LIMIT_M and LIMIT_Q.

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "common/utility.hpp"
#include "platform/assert_site.hpp"
#include "platform/read_int.hpp"
#include "platform/reject.hpp"
#include "platform/reopen.hpp"
#include "tamvire/read_checks.hpp"

#ifndef WHOLE_RANGE
#error "define WHOLE_RANGE before including the search"
#endif

const int BAND = 7;

unsigned char adj[MAXN][2 * BAND + 1];
unsigned char used[MAXN];
std::vector<int> path;
int n, m, q;

// An edge whose store would overflow or leave adj.
void check_edge(int a, int b) {
  if (a == INT_MIN || b == INT_MIN)
    reject_test("the 0-based end of edge %d %d overflows", a, b);
  long long d = (long long)(b - 1) - (a - 1);
  if (d < INT_MIN || d > INT_MAX)
    reject_test("b - a overflows for edge %d %d", a, b);
  if (d < -BAND || d > BAND) return;  // not stored
  for (int x : {a, b})
    if (x < 1 || x > MAXN)
      reject_test("vertex %d in edge %d %d lies outside the table of vertices 1 .. %d", x, a,
                  b, MAXN);
}

// A query whose bounds overflow or whose searched vertices leave the
// tables.
void check_query(int l, int r) {
  if (l == INT_MIN) reject_test("l - 1 overflows for l = %d", l);
  if (r == INT_MIN) reject_test("r - 1 overflows for r = %d", r);
  long long L = l - 1LL, R = r - 1LL;
  if (!WHOLE_RANGE && L + 4 > INT_MAX)
    reject_test("(l - 1) + 4 overflows for l = %d", l);
  long long hi = WHOLE_RANGE ? R : std::min(L + 4, R);
  if (hi - L < INT_MIN || hi - L + 1 > INT_MAX)
    reject_test("the clearing length overflows for l = %d, r = %d", l, r);
  if (hi >= L && (L < 0 || hi >= MAXN))
    reject_test("the searched vertices %lld .. %lld reach outside the table of vertices 1 .. %d",
                L + 1, hi + 1, MAXN);
}

// Enters v, reached from p (-1 at a start), and follows pairs of colour c
// among lo .. hi, candidates ascending. True when a pair closes a cycle:
// path then holds the search path and the closing vertex once more.
bool dfs(int v, int c, int lo, int hi, int p) {
  path.push_back(v);
  used[v] = 1;
  for (int i = lo; i <= hi; ++i) {
    if (i == p) continue;
    if (i == v) continue;
    if (WHOLE_RANGE && (i - v < -BAND || i - v > BAND)) continue;
    if (adj[v][i - v + BAND] != c) continue;
    if (used[i] == 1) {
      path.push_back(i);
      return true;
    }
    if (dfs(i, c, lo, hi, v)) return true;
  }
  path.pop_back();
  return false;
}

// Writes the cycle that path ends with, from where it closed back to w.
void print_cycle() {
  int w = path.back();
  path.pop_back();
  int k = 1;
  while (path[path.size() - k] != w) ++k;
  std::cout << k;
  for (int t = 0; t < k; ++t) {
    std::cout << " " << path.back() + 1;
    path.pop_back();
  }
  std::cout << "\n";
}

int main() {
  reopen("tamvire.in", "r", stdin);
  reopen("tamvire.out", "w", stdout);
  check_reopened("tamvire.in", "tamvire.out");
  if (read_int(n)) read_int(m);  // as one "%d%d" call
#ifdef LIMIT_N
#include "tamvire/limits_nm_site.inc"
#endif
  for (int i = 0; i < m; ++i) {
    int a, b;
    read_number(a, "edge", i + 1, m);
    read_number(b, "edge", i + 1, m);
    check_edge(a, b);
    int d = (b - 1) - (a - 1);
    if (-BAND <= d && d <= BAND) {
      adj[a - 1][d + BAND] = 1;
      adj[b - 1][BAND - d] = 1;
    }
  }
  read_int(q);
#ifdef LIMIT_Q
#include "tamvire/limit_q_site.inc"
#endif
  for (int j = 0; j < q; ++j) {
    int l, r;
    read_number(l, "query", j + 1, q);
    read_number(r, "query", j + 1, q);
    check_query(l, r);
    int L = l - 1, R = r - 1;
    int hi = WHOLE_RANGE ? R : std::min(L + 4, R);
    bool found = false;
    if (hi >= L) {  // l > r: nothing to clear or search
      for (int c = 0; c <= 1 && !found; ++c) {
        memset(used + L, 0, hi - L + 1);
        for (int x = L; x <= hi && !found; ++x)
          if (used[x] == 0) {
            path.clear();
            found = dfs(x, c, L, hi, -1);
          }
      }
    }
    if (found)
      print_cycle();
    else
      std::cout << "-1\n";
  }
  return 0;
}
