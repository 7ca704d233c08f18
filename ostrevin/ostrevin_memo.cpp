// ostrevin by a memoised search on the tree split to degree three: a vertex
// with d > 2 children becomes d - 1 copies carrying its letter; the state is
// the letter to choose next, the one after it (20: none) and the directed
// edge of entry. 441 states per split node; 265 MB of tables. Complete for
// the letters a .. t; any other letter is never chosen.

#include <iostream>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/utility.hpp"
#include "ostrevin/input_checks.hpp"
#include "platform/reopen.hpp"

const int NONE = 20;
const std::uint16_t UNKNOWN = 0xFFFF;
const int LARGEST_RESULT = 65534;

int n;
char s[MAXN];
int col[MAXN];
std::vector<int> adj[MAXN];
int cnt;
int ncol[MAXN];
std::vector<int> g[MAXN];
std::vector<int> eid[MAXN];
std::uint16_t memo[NONE + 1][NONE + 1][3 * MAXN];

// Makes the copies of v and of everything below it; returns v's first copy.
int binarize(int v, int p) {
  const int first = cnt;
  const int d = static_cast<int>(adj[v].size()) - (p != -1 ? 1 : 0);
  const int k = d - 1 > 1 ? d - 1 : 1;
  cnt = first + k;
  for (int i = first; i < first + k; ++i) ncol[i] = col[v];
  for (int i = first; i + 1 < first + k; ++i) {
    g[i].push_back(i + 1);
    g[i + 1].push_back(i);
  }
  int cursor = first;
  for (int u : adj[v]) {
    if (u == p) continue;
    const int c = binarize(u, v);
    g[c].push_back(cursor);
    g[cursor].push_back(c);
    if (cursor + 1 != first + k) ++cursor;
  }
  return first;
}

// Nodes of the split tree: one per vertex with at most two children,
// d - 1 for a vertex with d >= 3 children.
long long split_size() {
  long long nodes = 0;
  for (int v = 0; v < (n > 0 ? n : 1); ++v) {
    const int d = static_cast<int>(adj[v].size()) - (v != 0 ? 1 : 0);
    nodes += d - 1 > 1 ? d - 1 : 1;
  }
  return nodes;
}

// The most letters that can still be chosen going on from v away from p,
// the first being x and the second y (20 ends the requested letters).
int solve(int v, int p, int x, int y, int e) {
  std::uint16_t& slot = memo[x][y][e];
  if (slot != UNKNOWN) return slot;
  int best = 0;
  if (x == y && x != NONE) {
    best = 0;
  } else if (x == NONE) {
    best = 0;
  } else if (ncol[v] == x) {
    for (int z = 0; z <= NONE; ++z) {
      if (z == x || (z == y && z != NONE)) continue;
      const int r = solve(v, p, y, z, e) + 1;
      if (r > best) best = r;
    }
  } else {
    for (std::size_t i = 0; i < g[v].size(); ++i) {
      const int u = g[v][i];
      if (u == p) continue;
      const int r = solve(u, v, x, y, eid[v][i]);
      if (r > best) best = r;
    }
  }
  if (best > LARGEST_RESULT)
    reject_test("a chain of %d letters does not fit the 16-bit memo (at most %d)", best,
                LARGEST_RESULT);
  slot = static_cast<std::uint16_t>(best);
  return best;
}

int main() {
  reopen("ostrevin.in", "r", stdin);
  reopen("ostrevin.out", "w", stdout);
  check_reopened("ostrevin.in", "ostrevin.out");
  read_int(n);  // a test without n leaves the 0 of the table
  if (n > MAXN - 1) refuse_count(n, MAXN - 1, "vertices");
  if (n > 1)
    read_tree_edges(n, [](int a, int b) {
      adj[a - 1].push_back(b - 1);
      adj[b - 1].push_back(a - 1);
    });
  // Room for MAXN - 1 letters and the terminating zero; missing letters
  // stay zero bytes, whose negative index is never asked for.
  if (scanf("%100178s", s) == 1) check_word_ended(MAXN - 1);
  for (int i = 0; i < n; ++i) col[i] = static_cast<signed char>(s[i]) - 'a';

  const long long nodes = split_size();
  if (nodes > MAXN)
    reject_test("the split tree of %lld nodes lies beyond the table of %d nodes", nodes, MAXN);
  binarize(0, -1);
  memset(memo, 0xFF, sizeof memo);  // every state not yet computed

  int edge = 0;
  for (int v = 0; v < cnt; ++v)
    for (std::size_t i = 0; i < g[v].size(); ++i) eid[v].push_back(edge++);

  int ans = 0;
  for (int j = 0; j < cnt; ++j)
    for (int x = 0; x <= NONE; ++x)
      for (int y = 0; y <= NONE; ++y) {
        const int r = solve(j, -1, x, y, 2 * cnt - 2 + j);
        if (r > ans) ans = r;
      }
  std::cout << ans << "\n";
  return 0;
}
