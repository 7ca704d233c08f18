// ostrevin for the letters a .. j: one depth-first pass with 11 x 11 tables
// by the first two chosen letters of a chain running down from a vertex
// (index 10: no second letter); each finished child is joined with the
// states collected at the vertex so far, then merged in. 14641 steps per
// edge; 24 MB of tables. The letter k takes index 10.

#include <iostream>
#define TASK "ostrevin"
#include "common/file_io.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ostrevin/input_checks.hpp"

const int MAXN = 50007;
const int SIDE = 11;
const int NO_LETTER = 10;

struct Entry {
  int value;
  int first;
  int second;
  bool operator<(const Entry& o) const {
    if (value != o.value) return value < o.value;
    if (first != o.first) return first < o.first;
    return second < o.second;
  }
};

std::vector<int> adj[MAXN];
std::vector<int> col;
int chain[MAXN][SIDE][SIDE];
int ans;
int n;

void dfs_merge(int v, int p) {
  const int c = col[v];
  chain[v][c][NO_LETTER] = 1;
  std::vector<Entry> states;
  for (int u : adj[v]) {
    if (u == p) continue;
    dfs_merge(u, v);
    // Join what v holds so far, read upwards, to what starts below u.
    for (int i = 0; i < SIDE; ++i)
      for (int j = 0; j < SIDE; ++j)
        for (const Entry& e : states)
          if (e.first != j && e.first != i && e.second != i)
            ans = std::max(ans, e.value + chain[u][i][j]);
    // Prepend v to u's chains, and inherit them.
    for (int i = 0; i < SIDE; ++i)
      for (int j = 0; j < SIDE; ++j) {
        if (c != j && i != j && c != i)
          chain[v][c][i] = std::max(chain[v][c][i], chain[u][i][j] + 1);
        if (i != j) chain[v][i][j] = std::max(chain[v][i][j], chain[u][i][j]);
      }
    states.clear();
    for (int a = 0; a < SIDE; ++a)
      for (int b = 0; b < SIDE; ++b) states.push_back({chain[v][a][b], a, b});
    std::sort(states.begin(), states.end());
    std::reverse(states.begin(), states.end());
    while (states.size() > SIDE * SIDE) states.pop_back();
  }
  for (int a = 0; a < SIDE; ++a)
    for (int b = 0; b < SIDE; ++b) ans = std::max(ans, chain[v][a][b]);
}

int main() {
  check_reopened("ostrevin.in", "ostrevin.out");
  std::cin >> n;
  if (std::cin.fail() && n == 0) refuse_unread(std::cin.eof(), "n");
  if (std::cin.fail()) refuse_out_of_range(32);
  if (n <= 0) reject_test("n = %d: the tree has no vertex 1 to start from", n);
  if (n > MAXN) refuse_count(n, MAXN, "vertices");
  col.resize(n);
  if (n > 1)
    read_tree_edges(n, [](int a, int b) {
      adj[a - 1].push_back(b - 1);
      adj[b - 1].push_back(a - 1);
    });
  for (int v = 0; v < n; ++v) {
    char letter;
    if (scanf(" %c", &letter) != 1)
      refuse_unread(true, "letter", v + 1, n);
    col[v] = static_cast<signed char>(letter) - 'a';
    if (col[v] < 0 || col[v] > NO_LETTER)
      reject_test("letter %s of vertex %d lies outside a .. k",
                  letter_name(static_cast<unsigned char>(letter)).text, v + 1);
  }
  dfs_merge(0, 0);
  std::cout << ans;
  return 0;
}
