// ostrevin, the reference: the longest choice of vertices along one tree
// path in which every letter differs from the two chosen before it. Two
// passes over the tree rooted at vertex 1 with 20 x 20 tables of chain
// lengths by the last two letters (a .. t): dfs_down collects the chains
// rising from each subtree, dfs_up those arriving from outside and reads
// the answer at the leaves. 400 n steps; 80 MB of tables.

#include <cassert>
#include <cstdio>
#include <vector>

#include "ostrevin/input_checks.hpp"

const int MAXN = 50010;
const int LETTERS = 20;

// m[x][y]: the longest chain collected whose last two chosen letters are x
// then y. A one-vertex chain of letter y fills column y in every row but y.
struct Matrix {
  int m[LETTERS][LETTERS] = {};
};

char s[MAXN];
std::vector<int> adj[MAXN];
Matrix down[MAXN];
Matrix tmp;
int ans = 1;

static void take_max(Matrix& a, const Matrix& b) {
  for (int x = 0; x < LETTERS; ++x)
    for (int y = 0; y < LETTERS; ++y)
      if (b.m[x][y] > a.m[x][y]) a.m[x][y] = b.m[x][y];
}

// Appends a vertex of letter c to every chain of mat.
static void extend(Matrix& mat, int c) {
  tmp = Matrix();
  for (int i = 0; i < LETTERS; ++i) {
    if (i == c) continue;
    for (int j = 0; j < LETTERS; ++j) {
      if (j == c) continue;
      if (mat.m[i][j] + 1 > tmp.m[j][c]) tmp.m[j][c] = mat.m[i][j] + 1;
    }
  }
  take_max(mat, tmp);
}

static void update_answer(const Matrix& mat) {
  for (int x = 0; x < LETTERS; ++x)
    for (int y = 0; y < LETTERS; ++y)
      if (mat.m[x][y] > ans) ans = mat.m[x][y];
}

static void dfs_down(int v, int p) {
  for (int u : adj[v]) {
    if (u == p) continue;
    dfs_down(u, v);
    take_max(down[v], down[u]);
  }
  extend(down[v], s[v] - 'a');
}

// up: the chains on the paths from outside the subtree of v that end at p.
static void dfs_up(int v, int p, Matrix& up) {
  std::vector<int> children;
  for (int u : adj[v])
    if (u != p) children.push_back(u);
  const int k = static_cast<int>(children.size());
  const int c = s[v] - 'a';
  if (k == 0) {
    extend(up, c);
    update_answer(up);
  } else if (k == 1) {
    extend(up, c);
    dfs_up(children[0], v, up);
  } else {
    std::vector<Matrix> pref(k + 1), suf(k + 1);
    pref[0] = up;
    for (int i = 0; i < k; ++i) {
      pref[i + 1] = pref[i];
      take_max(pref[i + 1], down[children[i]]);
    }
    suf[k] = up;
    for (int i = k - 1; i >= 0; --i) {
      suf[i] = suf[i + 1];
      take_max(suf[i], down[children[i]]);
    }
    Matrix cur;
    for (int i = 0; i < k; ++i) {
      cur = pref[i];
      take_max(cur, suf[i + 1]);
      extend(cur, c);
      dfs_up(children[i], v, cur);
    }
  }
}

// The letters word goes into s with room for MAXN - 1 letters and the
// terminating zero; every vertex searched needs a letter from a to t.
static void read_letters(int n) {
  if (std::scanf("%50009s", s) != 1) refuse_unread(true, "the letters");
  check_word_ended(MAXN - 1);
  const int searched = n > 0 ? n : 1;
  for (int v = 0; v < searched; ++v) {
    if (s[v] == 0)
      reject_test("the letters word has %d letters, fewer than the %d vertices", v, n);
    if (s[v] < 'a' || s[v] > 't')
      reject_test("letter %s of vertex %d lies outside a .. t",
                  letter_name(static_cast<unsigned char>(s[v])).text, v + 1);
  }
}

// Why the leaves suffice: the table handed to a child u of v collects
// the chains on the paths that start outside the subtree of u and end at
// v, read towards v; a leaf extends its table by its own letter last, so
// it holds every path that ends there. Every simple path lies inside one
// that ends at a leaf, a longer path keeps every valid choice, and the
// rule reads the same backwards. The root is a leaf only when n = 1.
int main() {
#include "ostrevin/reopen_site.inc"
  int n;
  if (!read_int(n)) refuse_unread(std::feof(stdin), "n");
  if (n > MAXN - 1) refuse_count(n, MAXN - 1, "vertices");
  if (n > 1)
    read_tree_edges(n, [](int u, int v) {
      adj[u - 1].push_back(v - 1);
      adj[v - 1].push_back(u - 1);
    });
  read_letters(n);
  dfs_down(0, -1);
  Matrix root_up;
  dfs_up(0, -1, root_up);
  printf("%d\n", ans);
  return 0;
}
